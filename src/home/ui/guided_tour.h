#pragma once

#include <QObject>
#include <QPointer>

#include "home/tour.h"
#include "sounds/sound_switch.h"

class QWidget;

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::home::ui {

class TourDialog;

// The guided tour over the window: it holds the tour's state for the whole run and opens its
// dialog whenever the show rule says so (the first start over Home, and every request).
class GuidedTour : public QObject {
  Q_OBJECT

 public:
  // `window` holds the dialog; the tour lives as long as it does.
  GuidedTour(QWidget& window, shell::ui::AppContext& context);

  // From the first step, over whatever screen is showing.
  void request();
  const TourState& state() const { return m_state; }
  // The open dialog; null while the tour is closed.
  TourDialog* dialog() const;

  // The tour of the window `widget` is in; null when it has none.
  static GuidedTour* of(const QWidget& widget);

 private:
  void showIfDue();
  void next();
  void back();
  void dismissed();
  void playSound(const QString& name);

  QWidget& m_window;
  shell::ui::AppContext& m_context;
  sounds::SoundSwitchValue* m_sound;
  TourState m_state;
  QPointer<TourDialog> m_dialog;
};

// Asks for the tour in the window of `from` (Help's "Take the tour").
void requestTour(const QWidget& from);

}  // namespace keystrel::home::ui
