#pragma once

#include "shell/ui/controls/button_style.h"
#include "shell/ui/controls/overlay.h"

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace keystrel::shell::ui {

class Button;

// How a dialog comes in: it fades in over `fadeMs` while rising `risePx` into its place.
struct DialogEntrance {
  double fadeMs = 200.0;
  int risePx = 0;
};

inline constexpr DialogEntrance kDialogEntrance{};

// A dialog centred over the window: a heading, optional body text, optional further
// content, and actions right-aligned at the foot. Escape closes it unless told otherwise;
// a click beside it does not.
class ModalDialog : public Overlay {
  Q_OBJECT

 public:
  // An alert dialog asks to confirm something that cannot be undone; screen readers say so.
  enum class Kind { Dialog, Alert };

  ModalDialog(const Palette& palette, Motion& motion, QWidget* host, const QString& title,
              const QString& body = {}, Kind kind = Kind::Dialog,
              const DialogEntrance& entrance = kDialogEntrance);

  void setTitle(const QString& title);
  QString title() const;
  // Empty hides the body text.
  void setBody(const QString& body);
  // A short line above the title, such as where a series of dialogs stands.
  void setEyebrow(QWidget* eyebrow);
  // Adds content below the body text, in order.
  void addContent(QWidget* content);
  // Adds an action at the right end of the foot; connect its `clicked` as needed.
  Button* addAction(const QString& text, const ButtonLook& look = kOutlineButton);
  void addActionWidget(QWidget* action);
  // An action on its own at the left end of the foot, such as a way out of a series.
  void addLeadingActionWidget(QWidget* action);

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;
  void progressChanged(double progress) override;

 private:
  const Palette& m_palette;
  QVBoxLayout* m_header;
  QLabel* m_title;
  QLabel* m_body;
  QVBoxLayout* m_content;
  QHBoxLayout* m_actions;
  QGraphicsOpacityEffect* m_fade;
  int m_risePx;
};

}  // namespace keystrel::shell::ui
