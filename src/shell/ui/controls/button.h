#pragma once

#include <optional>

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/button_style.h"

namespace keystrel::shell::ui {

class FocusRing;
class Palette;

// The interface's push button. Its look (primary, outline, ghost, destructive) and its size
// come from style structs; it may lead with one of the embedded line icons. Checkable
// buttons report their pressed state; menu buttons can report whether their menu is open.
class Button : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  Button(const Palette& palette, const QString& text, const ButtonLook& look = kPrimaryButton,
         const ButtonMetrics& metrics = kStandardButton, QWidget* parent = nullptr);

  void setText(const QString& text);
  void setLook(const ButtonLook& look);
  void setMetrics(const ButtonMetrics& metrics);
  // A leading line icon from the embedded set; empty for none.
  void setIconName(const QString& name);
  QString iconName() const { return m_iconName; }

  // For a button that opens a menu or panel: whether that is open now. Until called, the
  // button reports nothing about a menu.
  void setExpanded(bool expanded);
  std::optional<bool> expanded() const { return m_expanded; }

  bool hasKeyboardFocus() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
  void addAccessibleStates(QAccessible::State& state) const override;

 protected:
  // The button's surface in its look and state; gives how far pressing sank the contents.
  int paintSurface(QPainter& painter) const;
  QColor textColour() const;
  const Palette& themePalette() const { return m_palette; }
  const ButtonMetrics& metrics() const { return m_metrics; }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void checkStateSet() override;

 private:
  void refresh();
  const ButtonColours& colours() const;

  const Palette& m_palette;
  ButtonLook m_look;
  ButtonMetrics m_metrics;
  QString m_iconName;
  QPixmap m_icon;
  std::optional<bool> m_expanded;
  QPointer<FocusRing> m_ring;
};

}  // namespace keystrel::shell::ui
