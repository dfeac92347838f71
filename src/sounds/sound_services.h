#pragma once

#include <QByteArray>
#include <QString>

#include "sounds/sound_loader.h"

namespace keystrel::core {
class IdleQueue;
class RandomSource;
}  // namespace keystrel::core

namespace keystrel::sounds {

class ClipDecoder;
class SoundOutput;

// What every sound of the program shares: the one output and the two clip loaders, one for
// the catalogues (keyed by file name) and one for the click sounds (keyed by sound name).
class SoundServices {
 public:
  SoundServices(SoundOutput& output, ClipDecoder& decoder, core::IdleQueue& idle,
                core::RandomSource& random,
                SoundLoader::ClipBytes fileBytes = &SoundServices::embeddedClip);

  SoundOutput& output() { return m_output; }
  SoundLoader& catalogueClips() { return m_catalogueClips; }
  SoundLoader& clickClips() { return m_clickClips; }
  core::IdleQueue& idle() { return m_idle; }
  core::RandomSource& random() { return m_random; }

  // The bytes of a clip built into the program, by its file name; empty when there is none.
  static QByteArray embeddedClip(const QString& fileName);

 private:
  SoundOutput& m_output;
  core::IdleQueue& m_idle;
  core::RandomSource& m_random;
  SoundLoader m_catalogueClips;
  SoundLoader m_clickClips;
};

// Plays a click sound at its volume, as it is. The caller checks the sound switch.
void playClickSound(SoundServices& sounds, const QString& name);

}  // namespace keystrel::sounds
