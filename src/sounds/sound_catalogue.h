#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace keystrel::sounds {

// One named sound: its clip and variants (file names under the embedded sounds folder), its
// gain, how far each play may stray from its pitch, and whether its clips are decoded as soon
// as sound is on rather than when the interface is idle.
struct SoundEntry {
  QString name;
  QStringList clips;  // the source first, then its variants
  double volume = 1.0;
  double pitchVariation = 0.0;
  bool eager = false;
};

using SoundCatalogue = QList<SoundEntry>;

// Key presses, mistakes and the ends of tests and lessons.
const SoundCatalogue& interfaceSounds();
// The games' events.
const SoundCatalogue& gameSounds();
// Clicks on controls: one clip each, never varied, loaded on first use.
const SoundCatalogue& clickSounds();

const SoundEntry* findSound(const SoundCatalogue& catalogue, const QString& name);

}  // namespace keystrel::sounds
