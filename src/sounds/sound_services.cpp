/*
 * Sets up two loaders over one output and one decoder, and plays click sounds through the second.
 * The catalogue loader passes its key on as a file name, while the click loader first looks the
 * key up in the click table and reads that entry's first clip.
 */
#include "sounds/sound_services.h"

#include <QFile>

#include "sounds/sound_catalogue.h"
#include "sounds/sound_output.h"

namespace keystrel::sounds {

SoundServices::SoundServices(SoundOutput& output, ClipDecoder& decoder, core::IdleQueue& idle,
                             core::RandomSource& random, SoundLoader::ClipBytes fileBytes)
    : m_output(output)
    , m_idle(idle)
    , m_random(random)
    , m_catalogueClips(output, decoder, fileBytes)
    , m_clickClips(output, decoder, [fileBytes](const QString& name) {
      const SoundEntry* entry = findSound(clickSounds(), name);
      return entry ? fileBytes(entry->clips.value(0)) : QByteArray();
    }) {}

QByteArray SoundServices::embeddedClip(const QString& fileName) {
  QFile file(QStringLiteral(":/sounds/") + fileName);
  if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void playClickSound(SoundServices& sounds, const QString& name) {
  const SoundEntry* entry = findSound(clickSounds(), name);
  if (!entry) return;
  // The callback captures the output rather than `sounds`, so only the output has to outlive a
  // clip that loads late.
  SoundOutput& output = sounds.output();
  const double volume = entry->volume;
  sounds.clickClips().load(name, [&output, volume](ClipPtr clip) {
    if (clip) output.play(clip, 1.0, volume);
  });
}

}  // namespace keystrel::sounds
