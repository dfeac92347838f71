/*
 * Shows the tour one step at a time in a single dialog. The constructor sets up the fixed parts
 * and leaves title and body empty; showStep then fills in everything that depends on the step.
 */
#include "home/ui/tour_dialog.h"

#include <QLabel>

#include "home/tour.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::home::ui {
namespace {

constexpr shell::ui::TextStyle kStepText{12.0, QFont::Medium, shell::ColourRole::MutedForeground,
                                         shell::ui::TextFamily::Mono};

}  // namespace

TourDialog::TourDialog(const shell::ui::Palette& palette, shell::ui::Motion& motion, QWidget* host)
    : ModalDialog(palette, motion, host, QString(), QString(), Kind::Dialog, kEntrance)
    , m_stepLabel(new QLabel(panel()))
    , m_announcer(new shell::ui::LiveAnnouncer(panel()))
    , m_skip(new shell::ui::Button(palette, QStringLiteral("Skip"), shell::ui::kGhostButton))
    , m_back(new shell::ui::Button(palette, QStringLiteral("Back"), shell::ui::kOutlineButton))
    , m_next(new shell::ui::Button(palette, QStringLiteral("Next"), shell::ui::kPrimaryButton)) {
  setClosesOnOutsideClick(true);
  shell::ui::applyTextStyle(m_stepLabel, palette, kStepText);
  setEyebrow(m_stepLabel);
  addLeadingActionWidget(m_skip);
  addActionWidget(m_back);
  addActionWidget(m_next);
  setInitialFocus(m_next);
  // This first call fills the dialog, so m_step must start at something other than 1 or showStep
  // would return early.
  showStep(1);
}

// Steps count from 1 to kTourSteps, and step 1 reads entry 0 of the list; a number outside that
// range is not checked for here. Asking for the current step does nothing, so it is not announced
// twice.
void TourDialog::showStep(int step) {
  if (step == m_step) return;
  m_step = step;
  const TourStep& shown = tourSteps().at(step - 1);
  m_stepLabel->setText(tourStepLabel(step));
  setTitle(shown.title);
  setBody(shown.paragraphs.join(QStringLiteral("\n\n")));
  m_back->setEnabled(step > 1);
  m_next->setText(step == kTourSteps ? QStringLiteral("Finish") : QStringLiteral("Next"));
  m_announcer->announce(tourStepLabel(step));
  // Comes last, because the new title and body can need a different height.
  relayout();
}

QString TourDialog::stepLabel() const {
  return m_stepLabel->text();
}

}  // namespace keystrel::home::ui
