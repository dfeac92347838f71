/*
 * Shows the intro lines of a session and below them the way in. A fresh session gets a single
 * start button; a resumed one gets a card with a resume and a restart button. Either way the
 * constructor ends by passing the clicks on as the view's own signals, so the owner decides what
 * starting or restarting does. The session is read only while the view is built.
 */
#include "course/ui/session_intro_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "course/exercise_session.h"
#include "course/session_texts.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"

namespace keystrel::course::ui {
namespace {

constexpr int kTickPx = 18;
constexpr shell::ui::TextStyle kIntroLine{16.0, std::nullopt, shell::ColourRole::Foreground};

}  // namespace

// The lines are copied into the member first, because the loop below and the accessor both read
// them from there.
SessionIntroView::SessionIntroView(const shell::ui::Palette& palette,
                                   const ExerciseSession& session, QWidget* parent)
    : QWidget(parent), m_lines(session.intro()) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  for (const QString& line : m_lines) {
    auto* row = new QHBoxLayout;
    row->setSpacing(shell::ui::kSpace3);
    // Aligned to the top, so the tick stays beside the first line when the text wraps; the text
    // takes the remaining width.
    row->addWidget(shell::ui::lineIconLabel(palette, QStringLiteral("check"),
                                            shell::ColourRole::Success, kTickPx, this),
                   0, Qt::AlignTop);
    row->addWidget(shell::ui::wrappedLabel(line, palette, kIntroLine, this), 1);
    column->addLayout(row);
  }
  column->addSpacing(shell::ui::kSpace3);
  // Both branches must set the start button, as the connection below uses it without a check. The
  // resume card does so as a side effect, along with the restart button.
  if (session.resumed()) {
    column->addWidget(resumeCard(palette, session));
  } else {
    m_start = new shell::ui::Button(palette, startButtonLabel(session.title()),
                                    shell::ui::kPrimaryButton, shell::ui::kLargeButton, this);
    column->addWidget(m_start, 0, Qt::AlignLeft);
  }
  connect(m_start, &QAbstractButton::clicked, this, &SessionIntroView::start);
  // On a fresh session the restart button is still null, so its signal is left unconnected.
  if (m_restart) connect(m_restart, &QAbstractButton::clicked, this, &SessionIntroView::restart);
}

// Builds the card and also fills the button, heading and body members, so it has to run before the
// constructor connects the clicks. The card is already a child of this view; the caller only
// places it in the column.
QWidget* SessionIntroView::resumeCard(const shell::ui::Palette& palette,
                                      const ExerciseSession& session) {
  // The namespace is needed: inside the class the plain name finds this member and not the free
  // function that supplies the texts.
  const ResumeCard texts = course::resumeCard(session);
  m_resumeHeading = texts.heading;
  m_resumeBody = texts.body;
  auto* card = new shell::ui::CardWidget(palette, shell::ui::kRadiusExtraLarge, this);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(shell::ui::sectionHeading(palette, texts.heading, card));
  column->addWidget(shell::ui::wrappedLabel(texts.body, palette, shell::ui::kMutedText, card));
  auto* buttons = new QWidget(card);
  auto* flow = new shell::ui::FlowLayout(buttons, shell::ui::kSpace3, shell::ui::kSpace3);
  // Resuming takes the place of starting: this button is kept as the start button and sends the
  // same signal.
  m_start = new shell::ui::Button(palette, texts.resumeLabel, shell::ui::kPrimaryButton,
                                  shell::ui::kStandardButton, buttons);
  m_restart = new shell::ui::Button(palette, texts.restartLabel, shell::ui::kOutlineButton,
                                    shell::ui::kStandardButton, buttons);
  flow->addWidget(m_start);
  flow->addWidget(m_restart);
  column->addWidget(buttons);
  return card;
}

}  // namespace keystrel::course::ui
