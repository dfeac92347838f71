#pragma once

#include "shell/ui/controls/text_link.h"
#include "shell/ui/line_icon.h"

namespace keystrel::home::ui {

// A link to a page of the product's site: its text, then a box with an arrow leaving it, and
// read to screen readers as opening in the browser.
class SiteLink : public shell::ui::TextLink {
  Q_OBJECT

 public:
  SiteLink(const shell::ui::Palette& palette, const QString& text, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  shell::ui::CachedLineIcon m_icon;
};

}  // namespace keystrel::home::ui
