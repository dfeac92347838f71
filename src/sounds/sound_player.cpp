/*
 * Plays catalogue sounds through a loader and an output it does not own, with clip, rate and gain
 * drawn at random. Switching on requests the eager clips and books an idle task for the rest;
 * play() need not wait for either, as it goes through the same loader.
 */
#include "sounds/sound_player.h"

#include "core/idle_queue.h"
#include "core/random_source.h"
#include "sounds/sound_loader.h"
#include "sounds/sound_output.h"
#include "sounds/sound_variation.h"

namespace keystrel::sounds {

SoundPlayer::SoundPlayer(const SoundCatalogue& catalogue, SoundLoader& loader, SoundOutput& output,
                         core::RandomSource& random, core::IdleQueue& idle)
    : m_catalogue(catalogue), m_loader(loader), m_output(output), m_random(random), m_idle(idle) {}

SoundPlayer::~SoundPlayer() {
  // The idle task captures `this`, so it must not stay booked once the player is gone.
  cancelIdleWarming();
}

void SoundPlayer::setEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  // Dropping the old token expires the weak pointer held by each pending play, so switching off
  // and on again does not revive it.
  m_alive = enabled ? std::make_shared<int>(0) : nullptr;
  cancelIdleWarming();
  if (!enabled) return;
  warm(true);
  m_idleWarming = m_idle.whenIdle(
      [this] {
        // The task is running, so its id is forgotten first and no later cancel uses it.
        m_idleWarming.reset();
        warm(false);
      },
      kWarmAllWithinMs);
}

void SoundPlayer::cancelIdleWarming() {
  if (m_idleWarming) m_idle.cancel(*m_idleWarming);
  m_idleWarming.reset();
}

void SoundPlayer::warm(bool eager) {
  for (const SoundEntry& entry : m_catalogue) {
    if (entry.eager != eager) continue;
    for (const QString& clip : entry.clips)
      m_loader.load(clip, [](ClipPtr) {});
  }
}

void SoundPlayer::play(const QString& name) {
  if (!m_enabled) return;
  const SoundEntry* entry = findSound(m_catalogue, name);
  if (!entry || entry->clips.isEmpty()) return;
  const QString clip = entry->clips.at(clipIndex(entry->clips.size(), m_random.nextDouble()));
  // Named locals fix the order of the draws, which C++ leaves open for function arguments.
  const double r1 = m_random.nextDouble();
  const double r2 = m_random.nextDouble();
  const Playback playback = playbackFor(*entry, r1, r2);
  std::weak_ptr<int> alive = m_alive;
  SoundOutput& output = m_output;
  m_loader.load(clip, [alive, &output, playback](ClipPtr decoded) {
    if (decoded && !alive.expired()) output.play(decoded, playback.rate, playback.gain);
  });
}

void playKeySound(SoundPlayer& player, bool matched) {
  player.play(matched ? QStringLiteral("keyPress") : QStringLiteral("wrong"));
}

}  // namespace keystrel::sounds
