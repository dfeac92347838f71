/*
 * Runs one category's drill as an exercise session. The constructor looks up the category, draws
 * the seed and makes the learning record before it builds the session, because buildSession reads
 * all three. A layout change builds a second session from the same seed and puts it in the first
 * one's place.
 */
#include "practice/ui/drill_screen.h"

#include "course/learning_record_value.h"
#include "course/session_recording.h"
#include "course/ui/exercise_session_view.h"
#include "practice/drill_seed.h"
#include "practice/practice_category.h"
#include "practice/practice_exercises.h"
#include "practice/ui/practice_links.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"

namespace keystrel::practice::ui {
namespace {

QString titleOf(const PracticeCategory* category) {
  return category ? category->title + QStringLiteral(" practice")
                  : QStringLiteral("Practice not found");
}

QString leadOf(const PracticeCategory* category) {
  return category ? category->description : QString();
}

}  // namespace

// The base class needs the title and lead before m_category is initialised, so the lookup is made
// for each of them as well.
DrillScreen::DrillScreen(shell::ui::AppContext& context, const QString& practiceId, QWidget* parent)
    : ScreenPage(shell::ScreenId::Drill, context, titleOf(practiceCategoryById(practiceId)),
                 leadOf(practiceCategoryById(practiceId)), parent)
    , m_context(context)
    , m_category(practiceCategoryById(practiceId)) {
  addPartAboveTitle(allPracticeLink(context));
  // An unknown id leaves a page with the link and "Practice not found". The seed stays empty, the
  // session stays null and layout changes are not followed, so buildSession can rely on a
  // category.
  if (!m_category) return;
  m_seed = categoryDrillSeed(m_category->id, context.random);
  m_record = new course::LearningRecordValue(context.records, context.wallClock, this);
  m_session = buildSession();
  addPart(m_session);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &DrillScreen::restartForLayout);
}

course::ui::ExerciseSessionView* DrillScreen::buildSession() {
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  course::SessionInputs inputs{
      m_category->title, &layout,     {}, practiceExercises(*m_category, m_seed, layout),
      kPassingAccuracy,  std::nullopt};
  course::SessionHandlers handlers;
  course::recordAsDrill(handlers, *m_record);
  course::ui::SessionResultExtras extras;
  extras.actions = [this](const course::SessionResult&) {
    return QList<QWidget*>{allPracticeButton(m_context)};
  };
  return new course::ui::ExerciseSessionView(m_context, std::move(inputs), std::move(handlers),
                                             std::move(extras));
}

// The new session starts from its first exercise. m_session is reassigned after the swap because
// replacePart still needs the old pointer.
void DrillScreen::restartForLayout() {
  course::ui::ExerciseSessionView* fresh = buildSession();
  replacePart(m_session, fresh);
  m_session = fresh;
}

}  // namespace keystrel::practice::ui
