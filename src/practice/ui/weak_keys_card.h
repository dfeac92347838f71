#pragma once

#include <QList>

#include "course/weak_keys.h"
#include "practice/weak_keys_panel.h"
#include "shell/ui/card.h"

class QLabel;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::keyboard::ui {
class KeyboardColumn;
class OnScreenKeyboard;
}  // namespace keystrel::keyboard::ui
namespace keystrel::shell::ui {
struct AppContext;
class Button;
class HeadingLabel;
}  // namespace keystrel::shell::ui

namespace keystrel::practice::ui {

class WeakKeyList;

// The practice hub's personal panel: the learner's weak keys and the drills for them, or
// where weak keys will come from; beside it, in a wide window, the keyboard with them lit.
class WeakKeysCard : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  // The keyboard column shows only when the text beside it keeps this much room.
  static constexpr int kLeastTextWidth = 320;

  explicit WeakKeysCard(shell::ui::AppContext& context, QWidget* parent = nullptr);

  void setWeakKeys(const QList<course::WeakKey>& weakKeys, double totalKeystrokes,
                   const keyboard::KeyboardLayout& layout);

  shell::ui::HeadingLabel* title() const { return m_title; }
  QString lead() const;
  QString hint() const;
  WeakKeyList* keyList() const { return m_keys; }
  shell::ui::Button* practiseButton() const { return m_practise; }
  shell::ui::Button* recommendedButton() const { return m_recommended; }
  shell::ui::Button* testButton() const { return m_test; }
  shell::ui::Button* lessonsButton() const { return m_lessons; }
  QWidget* keyboardColumn() const;
  keyboard::ui::OnScreenKeyboard* keyboard() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* buildTextColumn();

  shell::ui::AppContext& m_context;
  WeakKeysPanel m_panel;
  bool m_hasWeakKeys = false;
  shell::ui::HeadingLabel* m_title = nullptr;
  QLabel* m_lead = nullptr;
  QWidget* m_listBox = nullptr;
  WeakKeyList* m_keys = nullptr;
  shell::ui::Button* m_practise = nullptr;
  shell::ui::Button* m_recommended = nullptr;
  shell::ui::Button* m_test = nullptr;
  shell::ui::Button* m_lessons = nullptr;
  QLabel* m_hint = nullptr;
  keyboard::ui::KeyboardColumn* m_keyboardColumn = nullptr;
};

}  // namespace keystrel::practice::ui
