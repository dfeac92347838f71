#pragma once

#include <QList>

#include "shell/ui/screen_page.h"

namespace keystrel::course {
class LearningRecordValue;
}

namespace keystrel::practice::ui {

class DrillCard;
class WeakKeysCard;

// The practice hub: the learner's weak keys with the drills for them, then every drill by
// group. It follows the learning record and the keyboard layout as they change.
class PracticeScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit PracticeScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  WeakKeysCard* weakKeys() const { return m_weakKeys; }
  const QList<DrillCard*>& cards() const { return m_cards; }
  DrillCard* card(const QString& practiceId) const;

 private:
  QWidget* buildGroups();
  QWidget* buildGroup(const QString& groupId);
  void refreshWeakKeys();
  void rebuildGroups();

  shell::ui::AppContext& m_context;
  course::LearningRecordValue* m_record;
  WeakKeysCard* m_weakKeys;
  QWidget* m_groups = nullptr;
  QList<DrillCard*> m_cards;
};

}  // namespace keystrel::practice::ui
