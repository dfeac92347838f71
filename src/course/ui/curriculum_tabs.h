#pragma once

#include <QList>
#include <QWidget>

#include "shell/ui/controls/radio_navigation.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
struct AppContext;
}

namespace keystrel::course::ui {

class CurriculumPartPanel;
class CurriculumTab;
class SideBySide;

// The parts of the course as vertical tabs beside the panel of the chosen one. The arrows,
// Home and End move between the tabs, choosing as they go; only the chosen tab is a Tab stop.
class CurriculumTabs : public QWidget {
  Q_OBJECT

 public:
  explicit CurriculumTabs(shell::ui::AppContext& context, QWidget* parent = nullptr);

  // Shows the part's lessons as they read on the layout; the chosen tab stays.
  void setKeyboardLayout(const keyboard::KeyboardLayout& layout);
  void select(int index);
  int selected() const { return m_selected; }
  const QList<CurriculumTab*>& tabs() const { return m_tabs; }
  CurriculumPartPanel* panel() const { return m_panel; }

 private:
  void move(shell::ui::RadioMove move);

  shell::ui::AppContext& m_context;
  const keyboard::KeyboardLayout* m_layout;
  QList<CurriculumTab*> m_tabs;
  CurriculumPartPanel* m_panel;
  int m_selected = 0;
};

}  // namespace keystrel::course::ui
