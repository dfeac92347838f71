#pragma once

#include <QStringList>
#include <QWidget>

#include "course/lesson_key_caps.h"
#include "shell/ui/controls/accessible_control.h"

class QLabel;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class FlowLayout;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// A lesson's keys as small caps lit in their fingers' colours, labelled as the layout prints
// them, wrapping onto more rows when narrow; past the limit, how many more. Screen readers
// hear "Keys: A, S, D, F." once rather than each cap.
class LessonKeyList : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  LessonKeyList(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setKeys(const QStringList& codes, const keyboard::KeyboardLayout& layout);
  void setLimit(int limit);
  // The labels of the caps shown, in order.
  QStringList labels() const;
  QString restText() const;

  QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
  bool readsAsOne() const override { return true; }

 private:
  void rebuild();

  const shell::ui::Palette& m_palette;
  shell::ui::FlowLayout* m_caps;
  QStringList m_codes;
  const keyboard::KeyboardLayout* m_layout = nullptr;
  int m_limit = kLessonKeyCapLimit;
  LessonKeyCaps m_shown;
};

}  // namespace keystrel::course::ui
