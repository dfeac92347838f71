/*
 * Decides once, when the screen is built, what a lesson id leads to: a bare page for an unknown
 * id, a card for a locked lesson, or an exercise session. The session gets its texts and exercises
 * from the lesson as built for the current layout, and its handlers write to the learning record.
 * A layout change builds a new session in place of the old one. Movement to other lessons or back
 * to the course goes through navigation.
 */
#include "course/ui/lesson_screen.h"

#include <QVBoxLayout>

#include "course/course_position.h"
#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "course/session_recording.h"
#include "course/ui/exercise_session_view.h"
#include "shell/interface_preferences.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/page_heading.h"

namespace keystrel::course::ui {
namespace {

// Null when no lesson has this id; titleOf() and leadOf() accept that and supply stand-by text.
// The layout matters because lessons are looked up for a given layout.
const Lesson* lessonFor(const QString& id, const shell::ui::AppContext& context) {
  return lessonById(id, context.preferences.currentLayout());
}

QString titleOf(const Lesson* lesson) {
  return lesson ? lesson->title : QStringLiteral("Lesson not found");
}

QString leadOf(const Lesson* lesson) {
  return lesson ? lesson->description : QString();
}

}  // namespace

LessonScreen::LessonScreen(shell::ui::AppContext& context, const QString& lessonId, QWidget* parent)
    : ScreenPage(shell::ScreenId::Lesson, context, titleOf(lessonFor(lessonId, context)),
                 leadOf(lessonFor(lessonId, context)), parent)
    , m_context(context)
    , m_lessonId(lessonId)
    , m_record(new LearningRecordValue(context.records, context.wallClock, this)) {
  addPartAboveTitle(backLink());
  const Lesson* lesson = lessonFor(lessonId, context);
  // An unknown id leaves just the link back and the title "Lesson not found"; m_session and
  // m_locked both stay null.
  if (!lesson) return;
  // Gives screen readers the place in the course, such as "Lesson 3 of 10." for the third of ten
  // lessons.
  heading()->title()->setAccessibleDescription(
      QStringLiteral("Lesson %1 of %2.").arg(lesson->order).arg(lessonCount()));
  // The status is read only here. A lesson that opens while its locked card is showing needs a new
  // screen to show the session.
  if (lessonStatus(*lesson, *m_record->record()) == LessonStatus::Locked) {
    m_locked = lockedCard(*lesson);
    addPart(m_locked);
    return;
  }
  m_session = buildSession();
  addPart(m_session);
  // Connected only on this path, so restartForLayout() can rely on there being a lesson and a
  // session to replace.
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &LessonScreen::restartForLayout);
}

QWidget* LessonScreen::backLink() {
  auto* link = new shell::ui::TextLink(m_context.palette, QStringLiteral("All lessons"));
  connect(link, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::Learn); });
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(link);
  // Fills the rest of the row, so the link is no wider than its text needs.
  layout->addStretch(1);
  return row;
}

QWidget* LessonScreen::lockedCard(const Lesson& lesson) {
  const shell::ui::Palette& palette = m_context.palette;
  auto* card = new shell::ui::CardWidget(palette, shell::ui::kRadiusExtraLarge);
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(
      shell::ui::sectionHeading(palette, QStringLiteral("This lesson is not open yet"), card));
  column->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Lessons unlock in order, so each one builds on the last. Finish the lesson "
                     "before this one and it will open."),
      palette, shell::ui::kMutedText, card));
  auto* button = new shell::ui::Button(palette, QStringLiteral("Go to the previous lesson"),
                                       shell::ui::kPrimaryButton, shell::ui::kStandardButton, card);
  // The handler keeps its own copy, so it does not depend on the lesson reference after this call.
  // A lesson that names no required lesson sends the learner to the course page instead.
  const std::optional<QString> previous = lesson.requiredLesson;
  connect(button, &QAbstractButton::clicked, this, [this, previous] {
    if (previous)
      m_context.navigation.navigate(shell::ScreenPlace::lesson(*previous));
    else
      m_context.navigation.navigate(shell::ScreenId::Learn);
  });
  column->addWidget(button, 0, Qt::AlignLeft);
  return card;
}

// Makes a session for the current layout and leaves placing it to the caller. The id must belong
// to a known lesson, since the lookup is dereferenced at once; the constructor returns early for
// other ids.
ExerciseSessionView* LessonScreen::buildSession() {
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  const Lesson& lesson = *lessonById(m_lessonId, layout);
  // The checkpoint is taken from the record as it stands now, so each build looks again for a
  // place to resume.
  SessionInputs inputs{lesson.title,           &layout,
                       lesson.intro,           lesson.exercises,
                       lesson.passingAccuracy, resumableCheckpoint(lesson, *m_record->record())};
  SessionHandlers handlers;
  recordAsLesson(handlers, *m_record, m_context.wallClock, m_lessonId);

  SessionResultExtras extras;
  // Runs when a result is shown, not now, so it captures this and looks up the next lesson then.
  // The buttons are returned without a parent, for the receiver to place.
  extras.actions = [this](const SessionResult& result) {
    QList<QWidget*> actions;
    const Lesson* next = nextLesson(m_lessonId);
    // The way forward appears only after a pass and only if a lesson follows. After a failed run,
    // or after the last lesson, "All lessons" is the only action.
    if (result.passed && next) {
      auto* open =
          new shell::ui::Button(m_context.palette, QStringLiteral("Next lesson: ") + next->title,
                                shell::ui::kOutlineButton, shell::ui::kStandardButton);
      open->setIconName(QStringLiteral("arrow-right"));
      connect(open, &QAbstractButton::clicked, this, [this, id = next->id] {
        m_context.navigation.navigate(shell::ScreenPlace::lesson(id));
      });
      actions.append(open);
    }
    auto* all = new shell::ui::Button(m_context.palette, QStringLiteral("All lessons"),
                                      shell::ui::kGhostButton, shell::ui::kStandardButton);
    connect(all, &QAbstractButton::clicked, this,
            [this] { m_context.navigation.navigate(shell::ScreenId::Learn); });
    actions.append(all);
    return actions;
  };
  return new ExerciseSessionView(m_context, std::move(inputs), std::move(handlers),
                                 std::move(extras));
}

void LessonScreen::restartForLayout() {
  // The lead is looked up again for the new layout; the title stays as it was set.
  heading()->setDescription(leadOf(lessonFor(m_lessonId, m_context)));
  ExerciseSessionView* fresh = buildSession();
  // The old view must still be in m_session for this call, so the member is updated only
  // afterwards.
  replacePart(m_session, fresh);
  m_session = fresh;
}

}  // namespace keystrel::course::ui
