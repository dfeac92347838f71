#pragma once

#include <QString>

#include "shell/ui/screen_page.h"

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::course::ui {
class ExerciseSessionView;
}

namespace keystrel::practice {
struct PracticeCategory;
}

namespace keystrel::practice::ui {

// One drill of a practice category, run as an exercise session. Its texts come from a seed
// drawn when the screen opens, so a change of layout starts the same drill again; only a
// finished drill adds its keystrokes to the learning record.
class DrillScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  static constexpr double kPassingAccuracy = 90;

  DrillScreen(shell::ui::AppContext& context, const QString& practiceId, QWidget* parent = nullptr);

  const QString& seed() const { return m_seed; }
  // Null for a practice id that names no category.
  course::ui::ExerciseSessionView* session() const { return m_session; }

 private:
  course::ui::ExerciseSessionView* buildSession();
  void restartForLayout();

  shell::ui::AppContext& m_context;
  const PracticeCategory* m_category;
  QString m_seed;
  course::LearningRecordValue* m_record = nullptr;
  course::ui::ExerciseSessionView* m_session = nullptr;
};

}  // namespace keystrel::practice::ui
