#!/usr/bin/env bash
# Starts the program N times and prints how long each took to show its window, and the median.
set -euo pipefail
binary=$1
runs=${2:-10}
times=()
for _ in $(seq "$runs"); do
  home=$(mktemp -d)
  mkdir -m 700 "$home/run"
  start=$(date +%s%N)
  HOME=$home XDG_RUNTIME_DIR=$home/run "$binary" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name '^Keystrel$' >/dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  kill "$pid"; wait "$pid" 2>/dev/null || true
  while xdotool search --onlyvisible --name '^Keystrel$' >/dev/null 2>&1; do sleep 0.01; done
  rm -rf "$home"
done
printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' '
echo
echo "median: $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p") ms"
