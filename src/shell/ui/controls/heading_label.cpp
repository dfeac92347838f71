/*
 * Builds labels that are exposed as headings and switches wrapping off for them at construction,
 * so a caller that wants several lines must turn it on afterwards.
 */
#include "shell/ui/controls/heading_label.h"

namespace keystrel::shell::ui {

HeadingLabel::HeadingLabel(const QString& text, int level, QWidget* parent)
    : WrappedLabel(text, parent), m_level(level) {
  setWordWrap(false);
  installAccessibility();
}

HeadingLabel* sectionHeading(const Palette& palette, const QString& text, QWidget* parent,
                             const TextStyle& style) {
  auto* heading = new HeadingLabel(text, HeadingLabel::kSectionLevel, parent);
  applyTextStyle(heading, palette, style);
  return heading;
}

}  // namespace keystrel::shell::ui
