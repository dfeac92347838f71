/*
 * Ties a player to the stored sound switch, which sets it at construction and again at each change
 * signal.
 */
#include "sounds/switched_sound_player.h"

#include "sounds/sound_services.h"

namespace keystrel::sounds {

SwitchedSoundPlayer::SwitchedSoundPlayer(const SoundCatalogue& catalogue, SoundServices& sounds,
                                         records::RecordAccess& records,
                                         const core::WallClock& clock, QObject* parent)
    : QObject(parent)
    , m_switch(records, clock)
    , m_player(catalogue, sounds.catalogueClips(), sounds.output(), sounds.random(),
               sounds.idle()) {
  // Applied by hand because the connection below is made afterwards and hears only later changes.
  m_player.setEnabled(m_switch.value()->on);
  connect(&m_switch, &records::StoredValue::changed, this,
          [this] { m_player.setEnabled(m_switch.value()->on); });
}

}  // namespace keystrel::sounds
