#pragma once

#include <QList>

#include "shell/ui/controls/side_sheet.h"

class QLabel;

namespace keystrel::shell::ui {
struct AppContext;
class RadioGroup;
class Switch;
}  // namespace keystrel::shell::ui

namespace keystrel::typing {
class TestSettingsValue;
}

namespace keystrel::typing::ui {

class CustomLengthEditor;

// "Test settings": the test's length and text, and the practice aids, each applied the
// moment it changes. "Done" or a click beside the sheet closes it.
class TestSettingsDialog : public shell::ui::SideSheet {
  Q_OBJECT

 public:
  TestSettingsDialog(shell::ui::AppContext& context, QWidget* host);

  // Opens a dialog over `host` that deletes itself once closed.
  static TestSettingsDialog* openOver(QWidget* host, shell::ui::AppContext& context);

  shell::ui::RadioGroup* lengths() const { return m_lengths; }
  CustomLengthEditor* customEditor() const { return m_custom; }
  shell::ui::RadioGroup* difficulties() const { return m_difficulties; }
  const QList<shell::ui::Switch*>& aids() const { return m_aids; }

 private:
  QWidget* lengthSection();
  QWidget* textSection();
  QWidget* aidsSection();
  void chooseLength(const QString& value);
  void refresh();

  shell::ui::AppContext& m_context;
  TestSettingsValue* m_settings;
  shell::ui::RadioGroup* m_lengths = nullptr;
  CustomLengthEditor* m_custom = nullptr;
  shell::ui::RadioGroup* m_difficulties = nullptr;
  QLabel* m_difficultyDescription = nullptr;
  QList<shell::ui::Switch*> m_aids;
  bool m_customPicked = false;
};

}  // namespace keystrel::typing::ui
