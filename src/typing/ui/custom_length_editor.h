#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace keystrel::shell::ui {
class Button;
class NumberField;
class Palette;
class RadioGroup;
}  // namespace keystrel::shell::ui

namespace keystrel::typing {
class TestSettingsValue;
}

namespace keystrel::typing::ui {

// Any length from 15 seconds to an hour: an amount, its unit and six quick choices. Every
// edit that reads as a new length becomes the test's length at once.
class CustomLengthEditor : public QWidget {
  Q_OBJECT

 public:
  CustomLengthEditor(const shell::ui::Palette& palette, TestSettingsValue& settings,
                     QWidget* parent = nullptr);

  shell::ui::NumberField* field() const { return m_field; }
  shell::ui::RadioGroup* unit() const { return m_unit; }
  const QList<shell::ui::Button*>& presets() const { return m_presets; }
  QLabel* hint() const { return m_hint; }

 private:
  // The settings changed: when the length in force moved, the field follows unless it
  // already reads as that length; any other change leaves the learner's text alone.
  void follow();
  void showAmountOf(int seconds);
  void edited();
  void refresh();
  void boundUnit();

  const shell::ui::Palette& m_palette;
  TestSettingsValue& m_settings;
  shell::ui::NumberField* m_field;
  shell::ui::RadioGroup* m_unit;
  QList<shell::ui::Button*> m_presets;
  QLabel* m_hint;
  int m_lengthInForce;
  bool m_showing = false;
};

}  // namespace keystrel::typing::ui
