#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "sounds/sound_catalogue.h"

namespace keystrel::core {
class IdleQueue;
class RandomSource;
}  // namespace keystrel::core

namespace keystrel::sounds {

class SoundLoader;
class SoundOutput;

// Plays the entries of one catalogue with their variation. While enabled it keeps the
// catalogue warm: eager clips are decoded at once, the rest when the interface is next idle.
class SoundPlayer {
 public:
  static constexpr qint64 kWarmAllWithinMs = 4000;

  SoundPlayer(const SoundCatalogue& catalogue, SoundLoader& loader, SoundOutput& output,
              core::RandomSource& random, core::IdleQueue& idle);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled);

  // Nothing while disabled or for a name the catalogue lacks.
  void play(const QString& name);

 private:
  void warm(bool eager);
  void cancelIdleWarming();

  const SoundCatalogue& m_catalogue;
  SoundLoader& m_loader;
  SoundOutput& m_output;
  core::RandomSource& m_random;
  core::IdleQueue& m_idle;
  bool m_enabled = false;
  std::optional<int> m_idleWarming;
  // Replaced on every switch, so a clip that finishes loading after sound went off, or
  // after this player is gone, is not played.
  std::shared_ptr<int> m_alive;
};

// The typing screens' key sound: `keyPress` when the keystroke matched, else `wrong`.
void playKeySound(SoundPlayer& player, bool matched);

}  // namespace keystrel::sounds
