/*
 * Gathers the stored records behind one signal and one read. Four value objects, owned by this one
 * as its children, watch the same record store; their change signals and the keyboard layout's all
 * feed changed(). A listener then calls records() for a new snapshot, as the signal itself carries
 * no data.
 */
#include "progress/ui/progress_sources.h"

#include "course/learning_record_value.h"
#include "games/catch_save_value.h"
#include "games/rocket_save_value.h"
#include "progress/game_plays.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "typing/test_history_value.h"

namespace keystrel::progress::ui {

ProgressSources::ProgressSources(shell::ui::AppContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_history(new typing::TestHistoryValue(context.records, this))
    , m_learning(new course::LearningRecordValue(context.records, context.wallClock, this))
    , m_catch(new games::CatchSaveValue(context.records, context.wallClock, this))
    , m_rocket(new games::RocketSaveValue(context.records, context.wallClock, this)) {
  connect(m_history, &typing::TestHistoryValue::changed, this, &ProgressSources::changed);
  connect(m_learning, &course::LearningRecordValue::changed, this, &ProgressSources::changed);
  connect(m_catch, &games::CatchSaveValue::changed, this, &ProgressSources::changed);
  connect(m_rocket, &games::RocketSaveValue::changed, this, &ProgressSources::changed);
  // The layout is part of the snapshot, so a new layout has to refresh the tabs even though no
  // record changed.
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &ProgressSources::changed);
}

ProgressRecords ProgressSources::records() const {
  std::shared_ptr<const games::CatchSave> catchSave = m_catch->save();
  std::shared_ptr<const games::RocketSave> rocketSave = m_rocket->save();
  // The values follow the field order of ProgressRecords. Each game's play is worked out from the
  // very save stored beside it, so the two agree. The layout is a plain pointer into the
  // preferences, not a copy.
  return {m_history->history(),
          m_learning->record(),
          m_learning->weakKeys(),
          m_learning->totalKeystrokes(),
          catchSave,
          rocketSave,
          catchLetterPlay(*catchSave),
          rocketTypingPlay(*rocketSave),
          &m_context.preferences.currentLayout()};
}

}  // namespace keystrel::progress::ui
