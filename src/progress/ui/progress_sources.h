#pragma once

#include <memory>

#include <QObject>

#include "course/learning_record.h"
#include "course/weak_keys.h"
#include "games/catch_save.h"
#include "games/rocket_save.h"
#include "progress/game_round.h"
#include "typing/test_history.h"

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::games {
class CatchSaveValue;
class RocketSaveValue;
}  // namespace keystrel::games
namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
struct AppContext;
}
namespace keystrel::typing {
class TestHistoryValue;
}

namespace keystrel::progress::ui {

// Everything the progress tabs read, as it was at one moment.
struct ProgressRecords {
  typing::TestHistory history;
  std::shared_ptr<const course::LearningRecord> learning;
  QList<course::WeakKey> weakKeys;
  double totalKeystrokes = 0;
  std::shared_ptr<const games::CatchSave> catchSave;
  std::shared_ptr<const games::RocketSave> rocketSave;
  GamePlay catchLetter;
  GamePlay rocketTyping;
  const keyboard::KeyboardLayout* layout = nullptr;  // never null
};

// The records the progress screen reads, and one signal when any of them (or the layout)
// changes anywhere in the program.
class ProgressSources : public QObject {
  Q_OBJECT

 public:
  explicit ProgressSources(shell::ui::AppContext& context, QObject* parent = nullptr);

  ProgressRecords records() const;

 Q_SIGNALS:
  void changed();

 private:
  shell::ui::AppContext& m_context;
  typing::TestHistoryValue* m_history;
  course::LearningRecordValue* m_learning;
  games::CatchSaveValue* m_catch;
  games::RocketSaveValue* m_rocket;
};

}  // namespace keystrel::progress::ui
