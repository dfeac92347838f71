#pragma once

#include "shell/ui/controls/button_style.h"
#include "shell/ui/controls/overlay.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace keystrel::shell::ui {

class Button;

// A panel that slides in at the right edge, the full height of the window: a title, a
// scrolling body of sections, and a footer at the bottom. A click beside it or Escape
// closes it.
class SideSheet : public Overlay {
  Q_OBJECT

 public:
  SideSheet(const Palette& palette, Motion& motion, QWidget* host, const QString& title);

  void setTitle(const QString& title);
  QString title() const;
  // The line under the title; empty hides it.
  void setDescription(const QString& description);
  // Adds a section to the body, below the others.
  void addSection(QWidget* section);
  // Adds an action to the footer, right-aligned; connect its `clicked` as needed.
  Button* addFooterAction(const QString& text, const ButtonLook& look = kOutlineButton);
  void addFooterWidget(QWidget* widget);

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;

 private:
  const Palette& m_palette;
  QLabel* m_title;
  QLabel* m_description;
  QVBoxLayout* m_sections;
  QWidget* m_footer;
  QHBoxLayout* m_footerLayout;
};

}  // namespace keystrel::shell::ui
