#pragma once

#include "shell/ui/controls/button.h"

namespace keystrel::games::ui {

// A small ghost button showing the sound switch: a speaker and "Sound on", or a crossed-out
// speaker and "Sound off", marked pressed while sound is on. Pressing it asks the screen to
// flip the switch; it shows what the screen then sets.
class SoundToggle : public shell::ui::Button {
  Q_OBJECT

 public:
  explicit SoundToggle(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setSoundOn(bool on);
  bool isSoundOn() const { return isChecked(); }

 Q_SIGNALS:
  void toggleRequested();

 protected:
  void nextCheckState() override {}
};

}  // namespace keystrel::games::ui
