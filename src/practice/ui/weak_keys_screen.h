#pragma once

#include <QList>

#include "course/weak_keys.h"
#include "shell/ui/screen_page.h"

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::course::ui {
class ExerciseSessionView;
}

namespace keystrel::practice::ui {

class WeakKeyList;

// A drill of the learner's weakest keys. The keys are fixed when the screen opens, so the
// drill and its before-and-after report stay about the same keys; a new round takes the
// latest ones. Only a finished drill adds its keystrokes to the learning record.
class WeakKeysScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  static constexpr double kPassingAccuracy = 92;

  explicit WeakKeysScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  int round() const { return m_round; }
  const QList<course::WeakKey>& roundKeys() const { return m_roundKeys; }
  // The round's part: the card saying there is nothing to drill, or the keys beside the drill.
  QWidget* roundPart() const { return m_part; }
  // Null while there is nothing to drill.
  WeakKeyList* summary() const { return m_summary; }
  course::ui::ExerciseSessionView* session() const { return m_session; }

  // "New drill from your latest weak keys".
  void startNewRound();

 private:
  QWidget* buildRound();
  QWidget* nothingToDrillCard();
  QWidget* summaryColumn(const QList<course::WeakKey>& keys);
  course::ui::ExerciseSessionView* buildSession(const QList<course::WeakKey>& keys);
  void showRound();

  shell::ui::AppContext& m_context;
  course::LearningRecordValue* m_record;
  QString m_seed;
  int m_round = 0;
  QList<course::WeakKey> m_roundKeys;
  QWidget* m_part = nullptr;
  WeakKeyList* m_summary = nullptr;
  course::ui::ExerciseSessionView* m_session = nullptr;
};

}  // namespace keystrel::practice::ui
