#pragma once

#include "shell/ui/controls/button.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::typing {
class TestSettingsValue;
}

namespace keystrel::typing::ui {

// Shows the test's length (and its text, unless mixed) and opens the test settings. The
// test disables it while it runs.
class TestLengthButton : public shell::ui::Button {
  Q_OBJECT

 public:
  explicit TestLengthButton(shell::ui::AppContext& context, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Parts;
  Parts parts() const;
  void refresh();

  TestSettingsValue* m_settings;
  shell::ui::CachedLineIcon m_icon;
};

}  // namespace keystrel::typing::ui
