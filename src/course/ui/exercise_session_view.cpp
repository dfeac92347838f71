/*
 * Puts an ExerciseSession on screen and keeps the widgets following it. The session reports
 * changes to refresh, which compares the phase and exercise index with those last shown: showPhase
 * swaps the upper part of the column, showExercise switches between the explore and typing boxes,
 * and the rest is updated in place. Input goes the other way, from buttons and keys into the
 * session. The widget pointers of a phase are null outside it, so refresh has to run showPhase
 * before it uses them.
 */
#include "course/ui/exercise_session_view.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "course/session_sound.h"
#include "course/ui/explore_surface.h"
#include "course/ui/session_header.h"
#include "course/ui/session_intro_view.h"
#include "input/ui/typing_area.h"
#include "input/ui/typing_area_style.h"
#include "keyboard/ui/practice_aids_panel.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "sounds/sound_catalogue.h"
#include "sounds/switched_sound_player.h"

namespace keystrel::course::ui {
namespace {

const QString kInstructions = QStringLiteral(
    "Type the characters shown above. There is no clock: accuracy is what counts. Backspace "
    "corrects the previous character.");

// Hands the layout back through the column reference, so the caller can fill it, and returns the
// widget that holds it.
QWidget* columnWidget(QWidget* parent, QVBoxLayout*& column, int spacing) {
  auto* widget = new QWidget(parent);
  column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return widget;
}

}  // namespace

ExerciseSessionView::ExerciseSessionView(shell::ui::AppContext& context, SessionInputs inputs,
                                         SessionHandlers handlers, SessionResultExtras extras,
                                         QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_extras(std::move(extras))
    , m_sounds(new sounds::SwitchedSoundPlayer(sounds::interfaceSounds(), context.sounds,
                                               context.records, context.wallClock, this))
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  // The defaults have to be filled in before the handlers are moved into the session. They use
  // m_sounds and m_announcer, which the initialiser list has already created.
  if (!handlers.onSound)
    handlers.onSound = [this](SessionSound sound) { m_sounds->play(soundName(sound)); };
  if (!handlers.onAnnounce)
    handlers.onAnnounce = [this](const QString& text) { m_announcer->announce(text); };
  m_session =
      std::make_unique<ExerciseSession>(context.timers, std::move(inputs), std::move(handlers));

  m_aids = new keyboard::ui::PracticeAidsPanel(context, this);
  m_column = new QVBoxLayout(this);
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(shell::ui::kSpace6);
  m_column->addWidget(m_aids);  // the phase's part goes above it
  m_column->addWidget(m_announcer);
  // Connected only now, because refresh uses m_aids and m_column. The direct call after it shows
  // the phase the session starts in.
  m_session->setOnChanged([this] { refresh(); });
  refresh();
}

ExerciseSessionView::~ExerciseSessionView() {
  // The session's handlers reach into this view's widgets: it goes first.
  m_session.reset();
}

QString ExerciseSessionView::lastAnnouncement() const {
  return m_announcer->lastAnnouncement();
}

void ExerciseSessionView::refresh() {
  const ExerciseSession& session = *m_session;
  // m_shownPhase is empty at first, so the first refresh always builds a part.
  if (session.phase() != m_shownPhase) showPhase(session.phase());
  const bool practising = session.phase() == SessionPhase::Practice;
  m_aids->setVisible(practising);
  // The header, the explore surface and the typing area exist only during practice, so the lines
  // below must not run in another phase.
  if (!practising) return;
  // showPhase resets m_shownExercise to -1, so entering practice again sets up the exercise even
  // when its index is the same as last time.
  if (session.exerciseIndex() != m_shownExercise) showExercise();
  m_header->show(session);
  if (session.exploring()) {
    m_explore->show(session.exploredKey(), session.exploreCount(), session.layout());
  } else {
    m_area->setState(session.typing());
  }
  m_aids->setCue({session.hint(), session.pressedCode(), session.pressFeedback()});
}

void ExerciseSessionView::showPhase(SessionPhase phase) {
  // Read before the old part is hidden, since hiding a widget that holds the focus takes the focus
  // away from it.
  const bool hadFocus = m_part && m_part->isAncestorOf(QApplication::focusWidget());
  if (m_part) {
    // The old part stays in the layout until the event loop deletes it, but a hidden widget takes
    // no room there.
    m_part->hide();
    m_part->deleteLater();
  }
  // These point into the part that is going away. Clearing all of them, and setting only those of
  // the new phase below, keeps the public getters null outside their phase.
  m_intro = nullptr;
  m_header = nullptr;
  m_exploreBox = m_typingBox = nullptr;
  m_explore = nullptr;
  m_ready = nullptr;
  m_area = nullptr;
  m_result = nullptr;
  m_shownPhase = phase;
  m_shownExercise = -1;

  switch (phase) {
    case SessionPhase::Intro:
      m_intro = new SessionIntroView(m_context.palette, *m_session, this);
      connect(m_intro, &SessionIntroView::start, this, [this] { m_session->start(); });
      connect(m_intro, &SessionIntroView::restart, this, [this] { m_session->retry(); });
      m_part = m_intro;
      break;
    case SessionPhase::Practice:
      m_part = buildPractice();
      break;
    case SessionPhase::Result:
      // The session must hold a result by the time it enters this phase, as the result is
      // dereferenced here.
      m_result = new SessionResultView(m_context.palette, *m_session->result(), m_extras, this);
      connect(m_result, &SessionResultView::tryAgain, this, [this] { m_session->retry(); });
      m_part = m_result;
      break;
  }
  m_column->insertWidget(0, m_part);
  m_part->show();  // now, not once the layout gets round to it: the focus goes into it next
  // The result's title takes the focus whenever the view is visible, but the intro's button only
  // when the old part had it, so a first intro does not pull the focus to itself. Practice is left
  // out because refresh goes on to showExercise, which places the focus there.
  if (phase == SessionPhase::Result && (hadFocus || isVisible()))
    m_result->title()->setFocus(Qt::OtherFocusReason);
  else if (phase == SessionPhase::Intro && hadFocus)
    m_intro->startButton()->setFocus(Qt::OtherFocusReason);
}

// Builds the explore box and the typing box together for the whole phase. showExercise then only
// changes which of them is visible, so moving between exercises creates no widgets.
QWidget* ExerciseSessionView::buildPractice() {
  QVBoxLayout* column = nullptr;
  QWidget* practice = columnWidget(this, column, shell::ui::kSpace6);
  m_header = new SessionHeader(m_context.palette, m_context.motion, practice);
  column->addWidget(m_header);

  QVBoxLayout* explore = nullptr;
  m_exploreBox = columnWidget(practice, explore, shell::ui::kSpace4);
  m_explore = new ExploreSurface(
      m_context.palette, m_context.motion,
      [this](const input::KeyEvent& key, input::KeyFocus focus) {
        // A key pressed while the focus is in an overlay is reported as not taken, and the session
        // does not see it.
        return !focus.inOverlay && m_session->windowKeyDown(key, focusPlaceOf(focus.on));
      },
      m_exploreBox);
  m_ready =
      new shell::ui::Button(m_context.palette, QStringLiteral("I am ready to type"),
                            shell::ui::kPrimaryButton, shell::ui::kStandardButton, m_exploreBox);
  m_ready->setIconName(QStringLiteral("arrow-right"));
  connect(m_ready, &QAbstractButton::clicked, this, [this] { m_session->finishExplore(); });
  explore->addWidget(m_explore);
  explore->addWidget(m_ready, 0, Qt::AlignLeft);
  column->addWidget(m_exploreBox);

  QVBoxLayout* typing = nullptr;
  m_typingBox = columnWidget(practice, typing, shell::ui::kSpace3);
  m_area = new input::ui::TypingArea(m_context.motion,
                                     input::ui::typingAreaStyle(m_context.palette), m_typingBox);
  m_area->setLines(2);
  m_area->setInstructions(kInstructions);
  m_area->setDriver(&m_session->driver());
  typing->addWidget(m_area);
  typing->addWidget(
      shell::ui::wrappedLabel(kInstructions, m_context.palette, shell::ui::kHintText, m_typingBox));
  column->addWidget(m_typingBox);
  return practice;
}

void ExerciseSessionView::showExercise() {
  m_shownExercise = m_session->exerciseIndex();
  const bool exploring = m_session->exploring();
  // Read before the boxes change visibility, as hiding the one with the focus would lose it.
  const bool hadFocus = m_part->isAncestorOf(QApplication::focusWidget());
  m_exploreBox->setVisible(exploring);
  m_typingBox->setVisible(!exploring);
  // A view that is not on screen and holds no focus leaves the focus alone, as during
  // construction.
  if (!hadFocus && !isVisible()) return;
  QWidget* input = exploring ? static_cast<QWidget*>(m_explore->input()) : m_area->input();
  input->setFocus(Qt::OtherFocusReason);
}

}  // namespace keystrel::course::ui
