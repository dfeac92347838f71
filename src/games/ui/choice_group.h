#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/line_icon.h"

class QGridLayout;
class QLabel;

namespace keystrel::shell::ui {
class FocusRing;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

struct ChoiceOption {
  QString id;
  QString name;
  QString description = {};
  bool disabled = false;
};

// One option of a choice group: its name (with a check mark when chosen) over its
// description, filled in the primary colour when chosen, dimmed when it cannot be chosen.
class ChoiceOptionButton : public QAbstractButton, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  ChoiceOptionButton(const shell::ui::Palette& palette, const ChoiceOption& option,
                     QWidget* parent = nullptr);

  const ChoiceOption& option() const { return m_option; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void nextCheckState() override { setChecked(true); }
  void checkStateSet() override;

 private:
  QRectF textArea(int width) const;

  const shell::ui::Palette& m_palette;
  ChoiceOption m_option;
  QPointer<shell::ui::FocusRing> m_ring;
  shell::ui::CachedLineIcon m_check;
};

// A titled single choice laid out as a grid of option cards, `columns` to a row, with a hint
// under the title. Only the chosen option is a Tab stop; the arrow keys move and choose,
// wrapping round and passing over disabled options, and Home and End go to the ends.
class ChoiceGroup : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  ChoiceGroup(const shell::ui::Palette& palette, const QString& question, const QString& label,
              const QVector<ChoiceOption>& options, int columns = 3, QWidget* parent = nullptr);

  const QString& question() const { return m_question; }
  void setHint(const QString& hint);
  void setOptions(const QVector<ChoiceOption>& options);
  // Empty while nothing is chosen. A disabled option may still be shown as chosen.
  QString value() const;
  void setValue(const QString& id);
  ChoiceOptionButton* button(const QString& id) const;

  QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }

 Q_SIGNALS:
  // The player chose an option, by pointer or keys.
  void chosen(const QString& id);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void choose(int index);
  void updateTabStop();
  std::vector<bool> enabledOptions() const;

  const shell::ui::Palette& m_palette;
  QString m_question;
  int m_columns;
  QLabel* m_hint;
  QGridLayout* m_grid;
  QVector<ChoiceOptionButton*> m_buttons;
  int m_chosen = -1;
};

}  // namespace keystrel::games::ui
