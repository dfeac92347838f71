#pragma once

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::shell::ui {

class Palette;

// A title that screen readers list among the headings, so a learner can move by heading. It
// stays on one line unless it is asked to wrap.
class HeadingLabel : public WrappedLabel, public AccessibleControl {
  Q_OBJECT

 public:
  static constexpr int kPageLevel = 1;
  static constexpr int kSectionLevel = 2;

  HeadingLabel(const QString& text, int level, QWidget* parent = nullptr);

  // Qt 6.4 has no way to pass a heading's level to screen readers; it is kept for the day
  // it does.
  int level() const { return m_level; }
  QAccessible::Role accessibleRole() const override { return QAccessible::Heading; }

 private:
  int m_level;
};

// The heading of a part of a screen, a dialog or a sheet.
HeadingLabel* sectionHeading(const Palette& palette, const QString& text, QWidget* parent,
                             const TextStyle& style = kHeadingText);

}  // namespace keystrel::shell::ui
