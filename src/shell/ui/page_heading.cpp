#include "shell/ui/page_heading.h"

#include <QAccessible>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"

namespace keystrel::shell::ui {

PageHeading::PageHeading(const Palette& palette, const QString& title, const QString& description,
                         QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_title(new QLabel(title, this))
    , m_description(new QLabel(description, this)) {
  m_title->setFont(interfaceFont(30, QFont::DemiBold));
  m_title->setAccessibleName(title);
  m_description->setFont(interfaceFont(16));
  m_description->setWordWrap(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  column->addWidget(m_title);
  column->addWidget(m_description);
  connect(&palette, &Palette::changed, this, &PageHeading::recolour);
  recolour();
}

void PageHeading::recolour() {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, m_palette.color(ColourRole::Foreground));
  m_title->setPalette(colours);
  colours.setColor(QPalette::WindowText, m_palette.color(ColourRole::MutedForeground));
  m_description->setPalette(colours);
}

}  // namespace keystrel::shell::ui
