/*
 * Puts a clearing action behind two clicks: the first swaps the resting button for a keep and a
 * confirm button, and only the confirm runs the action. All three buttons exist from the start,
 * and the state lies in which of them are hidden; arm and toRest move between the two states.
 */
#include "records/ui/two_step_clear_button.h"

#include <QHBoxLayout>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/spacing.h"

namespace keystrel::records::ui {
namespace {

shell::ui::Button* smallButton(const shell::ui::Palette& palette, const QString& text,
                               const shell::ui::ButtonLook& look, const QString& recordName,
                               QWidget* parent) {
  auto* button = new shell::ui::Button(palette, text, look, shell::ui::kSmallButton, parent);
  // Tells a screen reader which record is meant, as in "Keep it: " followed by the record's name.
  if (!recordName.isEmpty()) button->setAccessibleName(text + QStringLiteral(": ") + recordName);
  return button;
}

}  // namespace

// The buttons read m_options, not the moved-from parameter, so that member must be initialised
// before them.
TwoStepClearButton::TwoStepClearButton(const shell::ui::Palette& palette, Options options,
                                       std::function<void()> action, QWidget* parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_action(std::move(action))
    , m_rest(smallButton(
          palette, m_options.label,
          m_options.destructive ? shell::ui::kDestructiveButton : shell::ui::kOutlineButton,
          m_options.recordName, this))
    , m_keep(smallButton(palette, QStringLiteral("Keep it"), shell::ui::kGhostButton,
                         m_options.recordName, this))
    , m_confirm(smallButton(palette, QStringLiteral("Yes, clear"), shell::ui::kDestructiveButton,
                            m_options.recordName, this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace2);
  layout->addStretch(1);
  layout->addWidget(m_rest);
  layout->addWidget(m_keep);
  layout->addWidget(m_confirm);
  m_keep->hide();
  m_confirm->hide();
  connect(m_rest, &QAbstractButton::clicked, this, &TwoStepClearButton::arm);
  connect(m_keep, &QAbstractButton::clicked, this, [this] {
    toRest();
    // Asked for here too, since toRest moves the focus only if one of the hidden buttons had it.
    m_rest->setFocus(Qt::OtherFocusReason);
  });
  connect(m_confirm, &QAbstractButton::clicked, this, [this] {
    toRest();
    // The action may close what holds this button: nothing of it is touched afterwards.
    const std::function<void()> action = m_action;
    if (action) action();
  });
}

void TwoStepClearButton::setClearable(bool clearable) {
  // Disarms first, so no confirm button stays up for something that cannot be cleared.
  if (!clearable) toRest();
  m_rest->setEnabled(clearable);
}

bool TwoStepClearButton::isArmed() const {
  // isHidden looks at the button's own flag; isVisible would also be false whenever a parent is
  // hidden.
  return !m_confirm->isHidden();
}

void TwoStepClearButton::arm() {
  m_rest->hide();
  m_keep->show();
  m_confirm->show();
  // The focus goes to the harmless choice, so pressing the same key twice does not clear.
  m_keep->setFocus(Qt::OtherFocusReason);
}

void TwoStepClearButton::toRest() {
  // Read before hiding, because a hidden widget loses the focus.
  const bool hadFocus = m_keep->hasFocus() || m_confirm->hasFocus();
  m_keep->hide();
  m_confirm->hide();
  m_rest->show();
  if (hadFocus && m_rest->isEnabled()) m_rest->setFocus(Qt::OtherFocusReason);
}

}  // namespace keystrel::records::ui
