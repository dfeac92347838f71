#pragma once

#include "course/next_step_panel.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/line_icon.h"

namespace keystrel::course::ui {

// The button that takes the learner into a lesson: a replay symbol before its label, or an
// arrow after it.
class StepButton : public shell::ui::Button {
  Q_OBJECT

 public:
  StepButton(const shell::ui::Palette& palette, const QString& text, StepSymbol symbol,
             const shell::ui::ButtonLook& look = shell::ui::kPrimaryButton,
             QWidget* parent = nullptr);

  void setSymbol(StepSymbol symbol);
  StepSymbol symbol() const { return m_symbol; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StepSymbol m_symbol;
  shell::ui::CachedLineIcon m_arrow;
};

}  // namespace keystrel::course::ui
