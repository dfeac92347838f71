#pragma once

#include <QList>

#include "shell/ui/controls/side_sheet.h"

class QLabel;
class QHBoxLayout;

namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

class OnScreenKeyboard;

// Where the learner says which keyboard is in front of them: the current layout with the
// keys that differ from a US one lit, regions, and the layouts of one region.
class KeyboardChooserSheet : public shell::ui::SideSheet {
  Q_OBJECT
 public:
  KeyboardChooserSheet(shell::ui::AppContext& context, QWidget* host);
  // Opens a sheet that deletes itself when closed, so the region chosen is forgotten.
  static KeyboardChooserSheet* openOver(QWidget* host, shell::ui::AppContext& context);

  OnScreenKeyboard* drawing() const { return m_drawing; }
  QString selectedRegion() const { return m_region; }
  void selectRegion(const QString& region);
  QList<shell::ui::Button*> regionButtons() const { return m_regionButtons; }
  QList<shell::ui::Button*> layoutButtons() const { return m_layoutButtons; }

 private:
  QWidget* currentBox();
  QWidget* drawingSection();
  QWidget* regionSection();
  void refresh();
  void rebuildLayoutButtons();

  shell::ui::AppContext& m_context;
  QString m_region;
  QLabel* m_name;
  QLabel* m_summary;
  OnScreenKeyboard* m_drawing;
  QList<shell::ui::Button*> m_regionButtons;
  QWidget* m_layoutGroup;
  QHBoxLayout* m_layoutRow;
  QList<shell::ui::Button*> m_layoutButtons;
};

}  // namespace keystrel::keyboard::ui
