/*
 * Builds the panel shown over a paused round: a note above a column of four buttons. Clicks are
 * only passed on as signals; nothing here hides the panel or touches the round, so the owner has
 * to act on them. The restart button's text depends on two settings, an explicit label and whether
 * finishing is offered, and both setters go through labelRestart to keep it right.
 */
#include "games/ui/pause_overlay.h"

#include <QVBoxLayout>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::games::ui {

PauseOverlay::PauseOverlay(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                           QWidget& page, QWidget& stage)
    : GamePanel(palette, motion, page, stage, GamePanelSize::Small, QStringLiteral("Paused"))
    , m_note(new shell::ui::WrappedLabel())
    , m_resume(new shell::ui::Button(palette, QStringLiteral("Resume"), shell::ui::kPrimaryButton))
    , m_restart(new shell::ui::Button(palette, QString(), shell::ui::kOutlineButton))
    , m_finish(new shell::ui::Button(palette, QStringLiteral("Finish and see result"),
                                     shell::ui::kOutlineButton))
    , m_exit(
          new shell::ui::Button(palette, QStringLiteral("Exit to Play"), shell::ui::kGhostButton)) {
  shell::ui::applyTextStyle(
      m_note, palette,
      shell::ui::TextStyle{14.0, std::nullopt, shell::ColourRole::MutedForeground});
  addContent(m_note);
  // Goes through setNote so that the label's visibility and the panel's description match the text
  // from the start.
  setNote(QStringLiteral("The target is waiting where it was."));
  m_resume->setIconName(QStringLiteral("play"));
  m_restart->setIconName(QStringLiteral("rotate-ccw"));
  auto* buttons = new QVBoxLayout();
  buttons->setSpacing(shell::ui::kSpace2);
  // The order of this list is the order of the buttons on screen.
  for (shell::ui::Button* button : {m_resume, m_restart, m_finish, m_exit}) {
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->addWidget(button);
  }
  contents()->addLayout(buttons);
  setInitialFocus(m_resume);
  connect(m_resume, &QAbstractButton::clicked, this, &PauseOverlay::resumeRequested);
  connect(m_restart, &QAbstractButton::clicked, this, &PauseOverlay::restartRequested);
  connect(m_finish, &QAbstractButton::clicked, this, &PauseOverlay::finishRequested);
  connect(m_exit, &QAbstractButton::clicked, this, &PauseOverlay::exitRequested);
  // Hides the finish button and gives the restart button, made with an empty text, its first
  // label.
  setOffersFinish(false);
}

void PauseOverlay::setNote(const QString& note) {
  m_note->setText(note);
  // An empty note hides the label, so the layout keeps no room for it.
  m_note->setVisible(!note.isEmpty());
  panel()->setAccessibleDescription(note);
}

void PauseOverlay::setOffersFinish(bool offers) {
  m_offersFinish = offers;
  m_finish->setVisible(offers);
  labelRestart();
}

void PauseOverlay::setRestartLabel(const std::optional<QString>& label) {
  // An empty string is still a label and would leave the button blank; only nullopt brings the
  // default back.
  m_restartLabel = label;
  labelRestart();
}

void PauseOverlay::setExitLabel(const QString& label) {
  m_exit->setText(label);
}

void PauseOverlay::labelRestart() {
  m_restart->setText(m_restartLabel.value_or(m_offersFinish ? QStringLiteral("Restart challenge")
                                                            : QStringLiteral("Restart round")));
}

}  // namespace keystrel::games::ui
