/*
 * Lets the learner type a test length or pick a preset, and keeps the field in step with the
 * shared settings. A valid entry is written to the settings at once by edited, and changes to the
 * settings come back through follow, which rewrites the field only when it stands for another
 * length. While m_showing is set, the code itself is filling the controls, and a change of unit is
 * not taken for an edit. refresh derives the hint, the error and the pressed preset from the field
 * and unit, so it has to run after either changes.
 */
#include "typing/ui/custom_length_editor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/number_field.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "typing/durations.h"
#include "typing/test_settings_value.h"

namespace keystrel::typing::ui {
namespace {

using shell::ColourRole;
using shell::ui::TextStyle;

const QString kMinutes = QStringLiteral("minutes");
const QString kSeconds = QStringLiteral("seconds");
const QString kRangeHint = QStringLiteral("15 seconds to 60 minutes.");
constexpr TextStyle kErrorText{12.0, std::nullopt, ColourRole::Destructive};
constexpr shell::ui::TextFieldStyle kAmountField{.width = 96};
// Both units cover the same range: 0.25 minutes is 15 seconds, and 60 minutes is 3600.
constexpr shell::ui::NumberBounds kMinuteBounds{0.25, 60, 0};
constexpr shell::ui::NumberBounds kSecondBounds{15, 3600, 1};

// Any value other than the seconds choice counts as minutes.
LengthUnit unitOf(const QString& value) {
  return value == kSeconds ? LengthUnit::Seconds : LengthUnit::Minutes;
}

// The quick choices, read by screen readers as one named group.
class PresetGroup : public QWidget, public shell::ui::AccessibleControl {
 public:
  explicit PresetGroup(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    setAccessibleName(QStringLiteral("Quick custom lengths"));
  }
  QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
};

}  // namespace

CustomLengthEditor::CustomLengthEditor(const shell::ui::Palette& palette,
                                       TestSettingsValue& settings, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_settings(settings)
    , m_field(new shell::ui::NumberField(palette, QStringLiteral("Custom length"), kMinuteBounds,
                                         this, kAmountField))
    , m_unit(new shell::ui::RadioGroup(palette, QStringLiteral("Unit"),
                                       {{kMinutes, kMinutes}, {kSeconds, kSeconds}}, Qt::Horizontal,
                                       this, shell::ui::kSegment))
    , m_hint(new QLabel(kRangeHint, this))
    , m_lengthInForce(settings.settings().duration) {
  auto* label = new QLabel(QStringLiteral("Custom length"), this);
  shell::ui::applyTextStyle(label, palette, TextStyle{14.0, QFont::Medium, ColourRole::Foreground});
  label->setBuddy(m_field);
  shell::ui::applyTextStyle(m_hint, palette, shell::ui::kHintText);

  auto* amount = new QHBoxLayout;
  amount->setSpacing(shell::ui::kSpace2);
  amount->addWidget(m_field);
  amount->addWidget(m_unit);
  amount->addStretch(1);

  auto* presets = new PresetGroup(this);
  auto* presetRow = new QHBoxLayout(presets);
  presetRow->setContentsMargins(0, 0, 0, 0);
  presetRow->setSpacing(shell::ui::kSpace1_5);
  for (int seconds : kCustomPresets) {
    auto* preset =
        new shell::ui::Button(palette, shortDurationLabel(seconds), shell::ui::kOutlineButton,
                              shell::ui::kSmallButton, presets);
    preset->setCheckable(true);
    connect(preset, &QAbstractButton::clicked, this, [this, seconds] {
      // The field is filled before the settings are written, so follow finds it already at the new
      // length and leaves it alone.
      showAmountOf(seconds);
      if (m_settings.settings().duration != seconds)
        m_settings.updateSettings(
            [seconds](TestSettings& s) { s.duration = s.customDuration = seconds; });
      // Needed even when the length stays the same: a checkable button toggles itself on a click,
      // so clicking the active preset would otherwise leave it unchecked.
      refresh();
    });
    presetRow->addWidget(preset);
    m_presets.append(preset);
  }
  presetRow->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  column->addWidget(label);
  column->addLayout(amount);
  column->addWidget(presets);
  column->addWidget(m_hint);

  // textEdited comes only from the learner's typing and not from setText, so showAmountOf does not
  // set off edited through the field.
  connect(m_field, &QLineEdit::textEdited, this, &CustomLengthEditor::edited);
  connect(m_unit, &shell::ui::RadioGroup::valueChanged, this, [this] {
    // The bounds follow the unit whoever changed it, but only the learner's own switch counts as
    // an edit. It gives the same number a new length: 30 goes from 1800 seconds to 30.
    boundUnit();
    if (!m_showing) edited();
  });
  connect(&m_settings, &TestSettingsValue::changed, this, &CustomLengthEditor::follow);
  showAmountOf(m_settings.settings().duration);
  // Called outright, because the unit may already be the right one, and then no change of value
  // can be counted on to set the bounds.
  boundUnit();
  refresh();
}

void CustomLengthEditor::boundUnit() {
  m_field->setBounds(unitOf(m_unit->value()) == LengthUnit::Minutes ? kMinuteBounds
                                                                    : kSecondBounds);
}

void CustomLengthEditor::showAmountOf(int seconds) {
  const LengthAmount amount = durationToAmount(seconds);
  // Without this mark, setting the unit would run edited and write to the settings while they are
  // only being shown.
  m_showing = true;
  m_field->setText(amount.amount);
  m_unit->setValue(amount.unit == LengthUnit::Minutes ? kMinutes : kSeconds);
  m_showing = false;
}

void CustomLengthEditor::follow() {
  const int duration = m_settings.settings().duration;
  // The signal also comes for the other settings, such as the sound switch. Stopping here keeps
  // those from overwriting a half-typed length.
  if (duration == m_lengthInForce) return;
  m_lengthInForce = duration;
  const auto parsed = parseDuration(m_field->text(), unitOf(m_unit->value()));
  // An entry that already means this length stays as typed: with 120 seconds in force, "2" in
  // minutes is not turned into another form. An entry that does not parse is replaced.
  if (!std::holds_alternative<int>(parsed) || std::get<int>(parsed) != duration)
    showAmountOf(duration);
  refresh();
}

void CustomLengthEditor::edited() {
  const auto parsed = parseDuration(m_field->text(), unitOf(m_unit->value()));
  // An entry that does not parse leaves the last valid length in force, and only the message
  // changes.
  if (std::holds_alternative<int>(parsed)) {
    const int seconds = std::get<int>(parsed);
    // Writing the same length again would stamp a new time of change for nothing.
    if (seconds != m_settings.settings().duration)
      m_settings.updateSettings(
          [seconds](TestSettings& s) { s.duration = s.customDuration = seconds; });
  }
  refresh();
}

void CustomLengthEditor::refresh() {
  const auto parsed = parseDuration(m_field->text(), unitOf(m_unit->value()));
  // parseDuration gives either the seconds or the message to show, so each std::get below must
  // match this flag; the wrong one throws.
  const bool valid = std::holds_alternative<int>(parsed);
  m_field->setInvalid(valid ? QString() : std::get<QString>(parsed));
  m_hint->setText(valid ? kRangeHint : std::get<QString>(parsed));
  shell::ui::applyTextStyle(m_hint, m_palette, valid ? shell::ui::kHintText : kErrorText);
  for (int i = 0; i < m_presets.size(); ++i) {
    // The buttons were added in the order of kCustomPresets, so one index serves both. Checking
    // `valid` first keeps std::get from running on a message.
    const bool pressed = valid && std::get<int>(parsed) == kCustomPresets[static_cast<size_t>(i)];
    m_presets[i]->setChecked(pressed);
    m_presets[i]->setLook(pressed ? shell::ui::kPrimaryButton : shell::ui::kOutlineButton);
  }
}

}  // namespace keystrel::typing::ui
