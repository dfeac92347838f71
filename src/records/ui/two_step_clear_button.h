#pragma once

#include <functional>

#include <QWidget>

namespace keystrel::shell::ui {
class Button;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::records::ui {

// A clear button that asks in place: pressed, it is armed and shows "Keep it" and "Yes,
// clear"; only "Yes, clear" runs the action. Either returns it to rest.
class TwoStepClearButton : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    QString label;
    // Read after each button's own text by screen readers ("Clear: Typing tests"); empty for
    // none.
    QString recordName;
    bool destructive = false;
  };

  TwoStepClearButton(const shell::ui::Palette& palette, Options options,
                     std::function<void()> action, QWidget* parent = nullptr);

  // A disabled button returns to rest.
  void setClearable(bool clearable);
  bool isArmed() const;

  shell::ui::Button* restButton() const { return m_rest; }
  shell::ui::Button* keepButton() const { return m_keep; }
  shell::ui::Button* confirmButton() const { return m_confirm; }

 private:
  void arm();
  void toRest();

  Options m_options;
  std::function<void()> m_action;
  shell::ui::Button* m_rest;
  shell::ui::Button* m_keep;
  shell::ui::Button* m_confirm;
};

}  // namespace keystrel::records::ui
