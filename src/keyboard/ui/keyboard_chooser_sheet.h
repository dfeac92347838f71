#pragma once

#include <QHash>

#include "shell/ui/controls/side_sheet.h"

class QLabel;

namespace keystrel::shell::ui {
struct AppContext;
class RadioGroup;
}  // namespace keystrel::shell::ui

namespace keystrel::keyboard::ui {

class OnScreenKeyboard;

// Where the learner says which keyboard is in front of them: the current layout with the
// keys that differ from a US one lit, regions, and the layouts of one region. Regions and
// layouts are each one radio group; every region's layouts are made once, and only the
// selected region's are shown.
class KeyboardChooserSheet : public shell::ui::SideSheet {
  Q_OBJECT
 public:
  KeyboardChooserSheet(shell::ui::AppContext& context, QWidget* host);
  // Opens a sheet that deletes itself when closed, so the region chosen is forgotten.
  static KeyboardChooserSheet* openOver(QWidget* host, shell::ui::AppContext& context);

  OnScreenKeyboard* drawing() const { return m_drawing; }
  QString selectedRegion() const;
  void selectRegion(const QString& region);
  shell::ui::RadioGroup* regions() const { return m_regions; }
  // The layouts of the selected region.
  shell::ui::RadioGroup* keyboards() const;

 private:
  QWidget* currentBox();
  QWidget* drawingSection();
  QWidget* regionSection();
  void refresh();
  void showRegion(const QString& region);

  shell::ui::AppContext& m_context;
  QLabel* m_name;
  QLabel* m_summary;
  OnScreenKeyboard* m_drawing;
  shell::ui::RadioGroup* m_regions;
  QHash<QString, shell::ui::RadioGroup*> m_keyboards;  // by region
};

}  // namespace keystrel::keyboard::ui
