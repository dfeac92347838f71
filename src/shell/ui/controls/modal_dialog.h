#pragma once

#include "shell/ui/controls/button_style.h"
#include "shell/ui/controls/overlay.h"

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace keystrel::shell::ui {

class Button;

// A dialog centred over the window: a heading, optional body text, optional further
// content, and actions right-aligned at the foot. Escape closes it unless told otherwise;
// a click beside it does not.
class ModalDialog : public Overlay {
  Q_OBJECT

 public:
  // An alert dialog asks to confirm something that cannot be undone; screen readers say so.
  enum class Kind { Dialog, Alert };

  ModalDialog(const Palette& palette, Motion& motion, QWidget* host, const QString& title,
              const QString& body = {}, Kind kind = Kind::Dialog);

  void setTitle(const QString& title);
  QString title() const;
  // Empty hides the body text.
  void setBody(const QString& body);
  // Adds content below the body text, in order.
  void addContent(QWidget* content);
  // Adds an action at the right end of the foot; connect its `clicked` as needed.
  Button* addAction(const QString& text, const ButtonLook& look = kOutlineButton);
  void addActionWidget(QWidget* action);

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;
  void progressChanged(double progress) override;

 private:
  const Palette& m_palette;
  QLabel* m_title;
  QLabel* m_body;
  QVBoxLayout* m_content;
  QHBoxLayout* m_actions;
  QGraphicsOpacityEffect* m_fade;
};

}  // namespace keystrel::shell::ui
