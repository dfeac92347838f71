#include "games/ui/sound_toggle.h"

namespace keystrel::games::ui {

SoundToggle::SoundToggle(const shell::ui::Palette& palette, QWidget* parent)
    : Button(palette, QString(), shell::ui::kGhostButton, shell::ui::kSmallButton, parent) {
  setCheckable(true);
  connect(this, &QAbstractButton::clicked, this, &SoundToggle::toggleRequested);
  setChecked(false);
  setSoundOn(true);
}

void SoundToggle::setSoundOn(bool on) {
  setText(on ? QStringLiteral("Sound on") : QStringLiteral("Sound off"));
  setIconName(on ? QStringLiteral("volume-2") : QStringLiteral("volume-x"));
  setChecked(on);
}

}  // namespace keystrel::games::ui
