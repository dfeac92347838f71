#include "keyboard/ui/hand_caption.h"

#include <QHBoxLayout>
#include <QLabel>

#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/finger_swatch.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr shell::ui::TextStyle kCaptionText{14.0, std::nullopt, shell::ColourRole::Foreground};

}  // namespace

HandCaption::HandCaption(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_swatch(new FingerSwatch(palette, Finger::Thumb)), m_label(new QLabel) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  row->addStretch(1);
  row->addWidget(m_swatch, 0, Qt::AlignVCenter);
  row->addWidget(m_label);
  row->addStretch(1);
  m_label->setTextFormat(Qt::RichText);
  shell::ui::applyTextStyle(m_label, palette, kCaptionText);
  setCaption({}, defaultLayout());
}

void HandCaption::setCaption(const HandCaptionInputs& inputs, const KeyboardLayout& layout) {
  m_text = handCaption(inputs, layout);
  m_swatch->setVisible(inputs.finger.has_value());
  if (inputs.finger) m_swatch->setFinger(*inputs.finger);
  if (m_text.strong.isEmpty()) {
    m_label->setText(m_text.rest.toHtmlEscaped());
  } else {
    m_label->setText(QStringLiteral("<b>%1</b>%2")
                         .arg(m_text.strong.toHtmlEscaped(), m_text.rest.toHtmlEscaped()));
  }
  m_label->setAccessibleName(m_text.sentence());
}

}  // namespace keystrel::keyboard::ui
