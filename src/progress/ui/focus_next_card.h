#pragma once

#include <QList>

#include "progress/focus_next.h"
#include "shell/ui/card.h"

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// "Focus next": the weak keys worst first, with a way to practise them. It reads the learning
// record and the current layout itself and follows both, so it can stand on any screen.
class FocusNextCard : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  explicit FocusNextCard(shell::ui::AppContext& context, QWidget* parent = nullptr);

  // The keys shown now; empty without weak keys.
  const QList<WeakKeyTile>& tiles() const { return m_tiles; }
  // "Practise these keys"; null without weak keys.
  shell::ui::Button* practiseButton() const { return m_practise; }

 private:
  void refresh();

  shell::ui::AppContext& m_context;
  course::LearningRecordValue* m_record;
  QWidget* m_body = nullptr;
  QList<WeakKeyTile> m_tiles;
  shell::ui::Button* m_practise = nullptr;
};

}  // namespace keystrel::progress::ui
