#pragma once

#include <QObject>
#include <QPointer>

#include "core/timer_group.h"
#include "sounds/click_sound_rule.h"
#include "sounds/sound_switch.h"

class QWidget;

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::sounds::ui {

// Gives every mouse click on a control of `window` its sound while the sound switch is on. The
// click is seen before the control acts on it; most sounds wait until its result is drawn.
class ClickSounds : public QObject {
  Q_OBJECT

 public:
  static constexpr int kResultDrawnMs = 2 * 16;  // two display frames

  ClickSounds(QWidget& window, shell::ui::AppContext& context);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void clicked(QWidget* target);
  InterfaceState interfaceState() const;

  QPointer<QWidget> m_window;
  shell::ui::AppContext& m_context;
  SoundSwitchValue* m_switch;
  core::TimerGroup m_resultsDrawn;
};

// Installs the click sounds once for the whole window (which must be shown).
void installClickSounds(QWidget& window, shell::ui::AppContext& context);

// Clicks inside `element` make no sound: it plays its own, as the guided tour does.
void markClicksSilent(QWidget* element);

// The elements under a click on `target`, from it out to its window.
ClickPath clickPathFor(const QWidget* target);

}  // namespace keystrel::sounds::ui
