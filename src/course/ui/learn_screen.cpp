/*
 * Builds the course's home page and keeps it up to date. The constructor creates the views and
 * stacks them as page parts, then refresh() turns the current learning record and keyboard layout
 * into what they show. A change to either source runs the same refresh(), which works everything
 * out again instead of patching single views. The guide is placed once and gets nothing from
 * refresh().
 */
#include "course/ui/learn_screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "course/learning_path.h"
#include "course/learning_record_value.h"
#include "course/lesson_catalogue.h"
#include "course/next_step_panel.h"
#include "course/ui/course_guide.h"
#include "course/ui/course_labels.h"
#include "course/ui/course_progress_view.h"
#include "course/ui/curriculum_tabs.h"
#include "course/ui/learning_path_view.h"
#include "course/ui/next_step_card.h"
#include "course/ui/side_by_side.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::course::ui {
namespace {

// Below this width "How the course works" goes under the path rather than beside it.
constexpr int kPathBesideGuideWidth = 760;

}  // namespace

LearnScreen::LearnScreen(shell::ui::AppContext& context, QWidget* parent)
    : ScreenPage(shell::ScreenId::Learn, context, QStringLiteral("Learn touch typing"),
                 QStringLiteral("Build proper finger habits, one step at a time. Every lesson "
                                "shows the key to press and the finger that presses it."),
                 parent)
    , m_context(context)
    , m_record(new LearningRecordValue(context.records, context.wallClock, this))
    , m_progress(new CourseProgressView(context.palette))
    , m_nextStep(new NextStepCard(context))
    , m_path(new LearningPathView(context))
    , m_guide(new CourseGuide(context))
    , m_curriculum(new CurriculumTabs(context)) {
  addPart(m_progress);
  addPart(m_nextStep);
  addPart(new SideBySide(m_path, m_guide, kPathBesideGuideWidth, 3, 2, shell::ui::kSpace8));
  addPart(curriculumSection());
  connect(m_record, &LearningRecordValue::changed, this, &LearnScreen::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &LearnScreen::refresh);
  // The connections above act only on later changes, so the first fill has to be asked for. It
  // comes last because refresh() writes to views that must already exist.
  refresh();
}

QWidget* LearnScreen::curriculumSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(
      shell::ui::sectionHeading(m_context.palette, QStringLiteral("Course curriculum"), section));
  column->addWidget(
      shell::ui::wrappedLabel(QStringLiteral("What each of the %1 lessons teaches, the keys it "
                                             "covers, and the accuracy to pass.")
                                  .arg(lessonCount()),
                              m_context.palette, shell::ui::kMutedText, section));
  column->addSpacing(shell::ui::kSpace2);
  // The tabs were created without a parent in the constructor; adding them to this column makes
  // the section their parent.
  column->addWidget(m_curriculum);
  return section;
}

// Derives the summary, the next step and the path from one and the same record, so the three
// cannot disagree about where the learner stands.
void LearnScreen::refresh() {
  // Holding the shared pointer keeps this record alive until the last view has been filled.
  const std::shared_ptr<const LearningRecord> record = m_record->record();
  const keyboard::KeyboardLayout& layout = m_context.preferences.currentLayout();
  m_progress->setSummary(courseSummary(*record));
  m_nextStep->setPanel(nextStepPanel(*record), layout);
  m_path->setSteps(learningPath(*record), layout);
  m_curriculum->setKeyboardLayout(layout);
}

}  // namespace keystrel::course::ui
