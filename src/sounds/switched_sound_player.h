#pragma once

#include <QObject>

#include "sounds/sound_player.h"
#include "sounds/sound_switch.h"

namespace keystrel::sounds {

class SoundServices;

// A catalogue's player that follows the sound switch: with sound off
// nothing is decoded and nothing plays. Every typing screen and game makes one.
class SwitchedSoundPlayer : public QObject {
  Q_OBJECT

 public:
  SwitchedSoundPlayer(const SoundCatalogue& catalogue, SoundServices& sounds,
                      records::RecordAccess& records, const core::WallClock& clock,
                      QObject* parent = nullptr);

  void play(const QString& name) { m_player.play(name); }
  void playKeySound(bool matched) { sounds::playKeySound(m_player, matched); }
  bool enabled() const { return m_player.enabled(); }

 private:
  SoundSwitchValue m_switch;
  SoundPlayer m_player;
};

}  // namespace keystrel::sounds
