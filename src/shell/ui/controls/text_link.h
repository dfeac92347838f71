#pragma once

#include <optional>

#include <QAbstractButton>
#include <QFont>
#include <QPointer>

#include "shell/palette_roles.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::shell::ui {

class FocusRing;
class Palette;

// How a link looks; what it leaves out it takes from its surroundings.
struct TextLinkStyle {
  TextStyle text;                // what it leaves out follows the text around the link
  double underlineOffset = 4.0;  // below the baseline, shown on hover
};

inline constexpr TextLinkStyle kTextLink{{14.0, QFont::Medium, ColourRole::Primary}};
// Keeps the colour and size of the text around it.
inline constexpr TextLinkStyle kPlainTextLink{};

// A piece of text that does something when pressed: a click or Enter.
class TextLink : public QAbstractButton, public AccessibleControl {
  Q_OBJECT

 public:
  TextLink(const Palette& palette, const QString& text, const TextLinkStyle& style = kTextLink,
           QWidget* parent = nullptr);

  void setText(const QString& text);
  void setStyle(const TextLinkStyle& style);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  QAccessible::Role accessibleRole() const override { return QAccessible::Link; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void refreshFont();

  const Palette& m_palette;
  TextLinkStyle m_style;
  QPointer<FocusRing> m_ring;
};

}  // namespace keystrel::shell::ui
