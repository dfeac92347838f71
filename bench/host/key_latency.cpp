// Types real key events into a window of another process and measures what the learner's
// machine pays for them: the time from each key press to the first change of the window's
// contents on the X server, and the CPU time and resident memory of the process.
//
//   keystrel_key_latency WINDOW PID TEXT GAP_MS [quiet]
//
// With "quiet", each key waits until the window has stopped changing (animations included),
// so the first change after the press is the keystroke's own. Without it the keys come at a
// steady pace GAP_MS apart, as a learner types.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/select.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// User and system CPU time of a process, in milliseconds.
double cpuMs(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The command name may hold spaces; the fields after it are plain.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMb(long pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

class DamageWatch {
 public:
  DamageWatch(Display* display, Window window) : m_display(display) {
    int error = 0;
    if (!XDamageQueryExtension(display, &m_eventBase, &error)) {
      std::fprintf(stderr, "the X server has no DAMAGE extension\n");
      std::exit(2);
    }
    m_damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);
  }
  ~DamageWatch() { XDamageDestroy(m_display, m_damage); }

  // Waits up to `timeoutMs` for the window to change; the time it changed, or none.
  bool waitForChange(double timeoutMs, Clock::time_point* when) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::microseconds(static_cast<long>(timeoutMs * 1000));
    for (;;) {
      while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == m_eventBase + XDamageNotify) {
          *when = Clock::now();
          XDamageSubtract(m_display, m_damage, None, None);
          XFlush(m_display);
          return true;
        }
      }
      const double left = msBetween(Clock::now(), deadline);
      if (left <= 0) return false;
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(ConnectionNumber(m_display), &readable);
      timeval wait{0, static_cast<long>(left * 1000)};
      select(ConnectionNumber(m_display) + 1, &readable, nullptr, nullptr, &wait);
    }
  }

  // Returns once the window has not changed for `quietMs`, or after `longestMs` of changes
  // (a running clock never rests).
  void waitForQuiet(double quietMs, double longestMs) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::microseconds(static_cast<long>(longestMs * 1000));
    Clock::time_point ignored;
    while (Clock::now() < deadline && waitForChange(quietMs, &ignored)) {
    }
  }

  // Forgets every change so far, including notices already on their way.
  void clear() {
    XDamageSubtract(m_display, m_damage, None, None);
    XSync(m_display, False);
    while (XPending(m_display)) {
      XEvent event;
      XNextEvent(m_display, &event);
    }
  }

 private:
  Display* m_display;
  Damage m_damage = 0;
  int m_eventBase = 0;
};

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

struct Stroke {
  KeyCode code = 0;
  bool shift = false;
};

// The key and Shift state that type a character on the server's keyboard map.
Stroke strokeFor(Display* display, char character) {
  static const std::pair<char, const char*> kNamed[] = {
      {' ', "space"},  {',', "comma"},     {'.', "period"},    {'\'', "apostrophe"},
      {'-', "minus"},  {';', "semicolon"}, {':', "colon"},     {'?', "question"},
      {'!', "exclam"}, {'"', "quotedbl"},  {'(', "parenleft"}, {')', "parenright"}};
  std::string name(1, character);
  for (const auto& [named, symbolName] : kNamed) {
    if (named == character) name = symbolName;
  }
  const KeySym symbol = XStringToKeysym(name.c_str());
  if (symbol == NoSymbol) return {};
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return {};
  return {code, XkbKeycodeToKeysym(display, code, 0, 0) != symbol};
}

void send(Display* display, Stroke stroke, bool down) {
  static const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  if (stroke.shift && down) XTestFakeKeyEvent(display, shift, True, CurrentTime);
  XTestFakeKeyEvent(display, stroke.code, down ? True : False, CurrentTime);
  if (stroke.shift && !down) XTestFakeKeyEvent(display, shift, False, CurrentTime);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s WINDOW PID TEXT GAP_MS [quiet]\n", argv[0]);
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const long pid = std::strtol(argv[2], nullptr, 10);
  const std::string text = argv[3];
  const double gapMs = std::strtod(argv[4], nullptr);
  const bool quiet = argc > 5 && std::string(argv[5]) == "quiet";

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "the X server has no XTEST extension\n");
    return 2;
  }
  auto damage = std::make_unique<DamageWatch>(display, window);
  damage->waitForQuiet(200, 2000);

  std::vector<double> latencies;
  const double cpuBefore = cpuMs(pid);
  const Clock::time_point start = Clock::now();
  Clock::time_point next = start;
  for (const char character : text) {
    const Stroke stroke = strokeFor(display, character);
    if (stroke.code == 0) continue;
    if (quiet) {
      damage->waitForQuiet(gapMs, 1000);
    } else {
      std::this_thread::sleep_until(next);
      next += std::chrono::microseconds(static_cast<long>(gapMs * 1000));
    }
    damage->clear();
    const Clock::time_point pressed = Clock::now();
    send(display, stroke, true);
    Clock::time_point changed;
    if (damage->waitForChange(quiet ? 500 : gapMs * 0.8, &changed))
      latencies.push_back(msBetween(pressed, changed));
    send(display, stroke, false);
  }
  // What the last keys set going (flashes, fades) belongs to the run too.
  damage->waitForQuiet(500, 1000);
  const double wallMs = msBetween(start, Clock::now());
  const double cpu = cpuMs(pid) - cpuBefore;
  const auto keys = static_cast<double>(text.size());
  std::printf("keys %zu, changes seen %zu\n", text.size(), latencies.size());
  std::printf("key to screen: median %.2f ms, p90 %.2f ms, p99 %.2f ms\n",
              percentile(latencies, 0.5), percentile(latencies, 0.9), percentile(latencies, 0.99));
  std::printf("cpu: %.2f ms per key, %.1f %% of a core over %.1f s\n", cpu / keys,
              100.0 * cpu / wallMs, wallMs / 1000.0);
  std::printf("resident: %.1f MB\n", residentMb(pid));
  damage.reset();
  XCloseDisplay(display);
  return 0;
}
