/*
 * Runs one tour for a window. Place changes, preference changes and requests all lead to
 * showIfDue, which opens a dialog if none is open and the show rule allows it. The dialog's
 * buttons then move the step in m_state and show it. Finishing and skipping both go through the
 * dialog's dismiss, and the handler of its dismissed signal updates the state and the stored seen
 * mark.
 */
#include "home/ui/guided_tour.h"

#include <QWidget>

#include "home/ui/tour_dialog.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "sounds/sound_services.h"
#include "sounds/ui/click_sounds.h"

namespace keystrel::home::ui {

GuidedTour::GuidedTour(QWidget& window, shell::ui::AppContext& context)
    : QObject(&window)
    , m_window(window)
    , m_context(context)
    , m_sound(new sounds::SoundSwitchValue(context.records, context.wallClock, this)) {
  connect(&context.navigation, &shell::Navigation::placeChanged, this, &GuidedTour::showIfDue);
  // Clearing everything forgets that the tour was seen: it opens again over Home.
  connect(&context.preferences, &shell::InterfacePreferencesValue::changed, this,
          &GuidedTour::showIfDue);
  // The signals report only later changes, so the place and preferences at the start are checked
  // here.
  showIfDue();
}

TourDialog* GuidedTour::dialog() const {
  return m_dialog;
}

GuidedTour* GuidedTour::of(const QWidget& widget) {
  const QWidget* window = widget.window();
  // Found as a child of the window, which is why the constructor makes the window its parent.
  return window ? window->findChild<GuidedTour*>() : nullptr;
}

void GuidedTour::request() {
  m_state = requestedTour(m_state);
  // An open dialog has to be moved to step 1 here, because showIfDue returns at once while one
  // exists.
  if (m_dialog) m_dialog->showStep(m_state.step);
  showIfDue();
}

void GuidedTour::showIfDue() {
  if (m_dialog || !tourShows(m_state, m_context.navigation.place().screen,
                             m_context.preferences.prefs().tourSeen))
    return;
  m_dialog = new TourDialog(m_context.palette, m_context.motion, &m_window);
  // The tour plays its own sounds, not the button click.
  sounds::ui::markClicksSilent(m_dialog);
  m_dialog->showStep(m_state.step);
  connect(m_dialog->nextButton(), &QAbstractButton::clicked, this, &GuidedTour::next);
  connect(m_dialog->backButton(), &QAbstractButton::clicked, this, &GuidedTour::back);
  connect(m_dialog->skipButton(), &QAbstractButton::clicked, m_dialog.data(),
          &shell::ui::Overlay::dismiss);
  connect(m_dialog, &shell::ui::Overlay::dismissed, this, &GuidedTour::dismissed);
  m_dialog->open();
}

void GuidedTour::next() {
  if (!m_dialog) return;
  // On the last step Next closes the tour, since nextTourStep would only stay at 5.
  if (m_state.step == kTourSteps) {
    playSound(QStringLiteral("tourDone"));
    m_dialog->dismiss();
    return;
  }
  playSound(QStringLiteral("tourStep"));
  m_state = nextTourStep(m_state);
  m_dialog->showStep(m_state.step);
}

void GuidedTour::back() {
  if (!m_dialog) return;
  playSound(QStringLiteral("tourStep"));
  m_state = previousTourStep(m_state);
  m_dialog->showStep(m_state.step);
  // Back is disabled on the first step, and would take the focus with it.
  if (m_state.step == 1) m_dialog->nextButton()->setFocus(Qt::OtherFocusReason);
}

void GuidedTour::dismissed() {
  // Marked before the preference update below, so that a change signal from it cannot make
  // showIfDue open the tour again.
  m_state = dismissedTour(m_state);
  // Deletion waits for the event loop because the dialog is still sending its signal; the pointer
  // is cleared at once, since showIfDue takes a set one for an open tour.
  if (m_dialog) m_dialog->deleteLater();
  m_dialog = nullptr;
  if (!m_context.preferences.prefs().tourSeen) {
    m_context.preferences.update([](shell::InterfacePreferences prefs) {
      prefs.tourSeen = true;
      return prefs;
    });
  }
}

void GuidedTour::playSound(const QString& name) {
  if (m_sound->value()->on) sounds::playClickSound(m_context.sounds, name);
}

void requestTour(const QWidget& from) {
  if (GuidedTour* tour = GuidedTour::of(from)) tour->request();
}

}  // namespace keystrel::home::ui
