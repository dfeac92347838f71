#include "sounds/switched_sound_player.h"

#include "sounds/sound_services.h"

namespace keystrel::sounds {

SwitchedSoundPlayer::SwitchedSoundPlayer(const SoundCatalogue& catalogue, SoundServices& sounds,
                                         records::RecordAccess& records,
                                         const core::WallClock& clock, QObject* parent)
    : QObject(parent)
    , m_settings(records, clock)
    , m_player(catalogue, sounds.catalogueClips(), sounds.output(), sounds.random(),
               sounds.idle()) {
  m_player.setEnabled(m_settings.settings().sound);
  connect(&m_settings, &typing::TestSettingsValue::changed, this,
          [this] { m_player.setEnabled(m_settings.settings().sound); });
}

}  // namespace keystrel::sounds
