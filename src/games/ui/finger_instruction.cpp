/*
 * Shows which key to press and with which finger, or an idle sentence when there is no hint. All
 * the parts sit in one row from the start, and setHint switches between the two forms by
 * visibility and gives screen readers the same words as one phrase. The hint is kept in m_hint so
 * that colourFinger can colour the finger's name again when the palette changes.
 */
#include "games/ui/finger_instruction.h"

#include <QHBoxLayout>
#include <QLabel>

#include "games/game_hint_text.h"
#include "keyboard/key_label.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kDimmed{14.0, QFont::Medium, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kPlain{14.0, QFont::Medium, ColourRole::Foreground};
// No colour role here, because the colour depends on the finger; that is why this label gets just
// its font from the style.
constexpr shell::ui::TextStyle kFinger{14.0, QFont::DemiBold, std::nullopt};

const QString kIdleLine = QStringLiteral("Start typing and the next key lights up here.");

}  // namespace

FingerInstruction::FingerInstruction(const shell::ui::Palette& palette, QWidget* parent)
    : AccessiblePhrase(parent)
    , m_palette(palette)
    , m_press(new QLabel(QStringLiteral("Press"), this))
    , m_key(new keyboard::ui::KeyCap(palette, QString(), this))
    , m_withYour(new QLabel(QStringLiteral("with your"), this))
    , m_finger(new QLabel(this))
    , m_idle(new QLabel(kIdleLine, this)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  for (QWidget* part : {static_cast<QWidget*>(m_press), static_cast<QWidget*>(m_key),
                        static_cast<QWidget*>(m_withYour), static_cast<QWidget*>(m_finger),
                        static_cast<QWidget*>(m_idle)})
    row->addWidget(part, 0, Qt::AlignVCenter);
  shell::ui::applyTextStyle(m_press, palette, kDimmed);
  shell::ui::applyTextStyle(m_withYour, palette, kPlain);
  shell::ui::applyTextStyle(m_idle, palette, kDimmed);
  m_finger->setFont(shell::ui::fontFor(kFinger));
  m_key->setStyle(keyboard::ui::kKeyCapSm);
  m_key->setTone(keyboard::ui::KeyCapTone::Lit);
  connect(&palette, &shell::ui::Palette::changed, this, &FingerInstruction::colourFinger);
  // Starts in the idle form; the layout is not read when there is no hint.
  setHint(std::nullopt, keyboard::defaultLayout());
}

void FingerInstruction::setHint(const std::optional<keyboard::KeyTarget>& hint,
                                const keyboard::KeyboardLayout& layout) {
  m_hint = hint;
  for (QWidget* part : {static_cast<QWidget*>(m_press), static_cast<QWidget*>(m_key),
                        static_cast<QWidget*>(m_withYour), static_cast<QWidget*>(m_finger)})
    part->setVisible(hint.has_value());
  m_idle->setVisible(!hint);
  // The key and finger labels keep their old text while hidden and are filled again by the next
  // hint.
  if (!hint) {
    shell::ui::renameForScreenReaders(this, kIdleLine);
    return;
  }
  const QString label = keyboard::keyLabel(hint->key, layout);
  const QString finger = fingerPhrase(hint->finger);
  m_key->setText(label);
  m_key->setFinger(hint->finger);
  m_finger->setText(finger);
  colourFinger();
  shell::ui::renameForScreenReaders(this,
                                    QStringLiteral("Press %1 with your %2").arg(label, finger));
}

void FingerInstruction::colourFinger() {
  // The palette can change while the idle line shows. There is no finger to colour then, and the
  // next setHint does it.
  if (!m_hint) return;
  QPalette colours = m_finger->palette();
  // QLabel draws its text in WindowText, so that is the one role replaced.
  colours.setColor(QPalette::WindowText, m_palette.color(m_hint->finger));
  m_finger->setPalette(colours);
}

}  // namespace keystrel::games::ui
