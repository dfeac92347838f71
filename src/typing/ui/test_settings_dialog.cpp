/*
 * Edits the stored test settings directly: a control writes its change through m_settings, whose
 * changed signal runs refresh(), which sets the controls from the stored values again. The dialog
 * holds no draft, so "Done" just dismisses it. The one piece of state of its own is
 * m_customPicked, which remembers that Custom was chosen even when the stored duration is a
 * standard one. The section builders must run before the first refresh(), because it uses the
 * controls they make.
 */
#include "typing/ui/test_settings_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/app_context.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "typing/durations.h"
#include "typing/test_settings_value.h"
#include "typing/ui/custom_length_editor.h"

namespace keystrel::typing::ui {
namespace {

using shell::ColourRole;
using shell::ui::TextStyle;

// Shares the option values with the standard lengths, which are written as numbers of seconds, so
// a word cannot clash with them.
const QString kCustom = QStringLiteral("custom");
constexpr TextStyle kSectionTitle{14.0, QFont::DemiBold, ColourRole::Foreground};

// The member pointer names the setting a switch stands for, so one loop can build the switches and
// another can refresh them without a case for each.
struct AidSwitch {
  const char* label;
  const char* hint;
  bool TestSettings::*value;
};

// m_aids is filled in this order and refresh() pairs the two by index, so a switch must not be
// added to one without the other.
constexpr AidSwitch kAidSwitches[] = {
    {"On-screen keyboard", "Lights the key to press next.", &TestSettings::showKeyboard},
    {"Hand guide", "Raises the finger that presses it.", &TestSettings::showHandGuide},
    {"Finger colours on lit keys", "Off, lit keys use a neutral fill.", &TestSettings::colorKeys},
    {"Sound",
     "A key press you can hear, a different one for a mistake, and soft sounds for buttons, "
     "switches and pages.",
     &TestSettings::sound},
};

// A titled part of the sheet, with an optional hint under the title.
QWidget* section(const shell::ui::Palette& palette, const QString& title, const QString& hint,
                 QVBoxLayout*& body) {
  // Starts without a parent. The body layout goes back through the reference so that the caller
  // can append its controls below the title and hint.
  auto* widget = new QWidget;
  body = new QVBoxLayout(widget);
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(shell::ui::kSpace2_5);
  body->addWidget(shell::ui::sectionHeading(palette, title, widget, kSectionTitle));
  if (!hint.isEmpty()) {
    auto* line = new shell::ui::WrappedLabel(hint, widget);
    shell::ui::applyTextStyle(line, palette, shell::ui::kHintText);
    body->addWidget(line);
  }
  return widget;
}

}  // namespace

TestSettingsDialog::TestSettingsDialog(shell::ui::AppContext& context, QWidget* host)
    : SideSheet(context.palette, context.motion, host, QStringLiteral("Test settings"))
    , m_context(context)
    , m_settings(new TestSettingsValue(context.records, context.wallClock, this)) {
  setDescription(QStringLiteral("Saved on this computer and applied straight away."));
  addSection(lengthSection());
  addSection(textSection());
  addSection(aidsSection());
  shell::ui::Button* done = addFooterAction(QStringLiteral("Done"), shell::ui::kPrimaryButton);
  connect(done, &QAbstractButton::clicked, this, &Overlay::dismiss);
  connect(m_settings, &TestSettingsValue::changed, this, &TestSettingsDialog::refresh);
  refresh();
}

// Deletion waits for the event loop because dismissed comes from the dialog itself, which must
// still exist while the signal is handled. A caller must not use the returned pointer after the
// dialog has been dismissed.
TestSettingsDialog* TestSettingsDialog::openOver(QWidget* host, shell::ui::AppContext& context) {
  auto* dialog = new TestSettingsDialog(context, host);
  connect(dialog, &Overlay::dismissed, dialog, &QObject::deleteLater);
  dialog->open();
  return dialog;
}

QWidget* TestSettingsDialog::lengthSection() {
  QVBoxLayout* body = nullptr;
  QWidget* widget =
      section(m_context.palette, QStringLiteral("Test length"),
              QStringLiteral("A standard length, or Custom for anything from 15 seconds to 60 "
                             "minutes."),
              body);
  QVector<shell::ui::RadioOption> options;
  // An option's value is its length in seconds as text: 60 becomes "60", which chooseLength()
  // turns back into a number and refresh() uses to select the option.
  for (int seconds : kStandardLengths) {
    const QString label = shortDurationLabel(seconds);
    options.append({QString::number(seconds), label, true, label + QStringLiteral(" test")});
  }
  options.append({kCustom, QStringLiteral("Custom"), true, QStringLiteral("Custom length")});
  m_lengths = new shell::ui::RadioGroup(m_context.palette, QStringLiteral("Test length"), options,
                                        Qt::Horizontal, widget, shell::ui::kSegment);
  connect(m_lengths, &shell::ui::RadioGroup::valueChanged, this, &TestSettingsDialog::chooseLength);
  body->addWidget(m_lengths);
  m_custom = new CustomLengthEditor(m_context.palette, *m_settings, widget);
  body->addWidget(m_custom);
  return widget;
}

QWidget* TestSettingsDialog::textSection() {
  QVBoxLayout* body = nullptr;
  QWidget* widget = section(m_context.palette, QStringLiteral("Text"), QString(), body);
  QVector<shell::ui::RadioOption> options;
  for (TextDifficulty difficulty : kTextDifficulties)
    options.append({textDifficultyId(difficulty), textDifficultyLabel(difficulty)});
  m_difficulties = new shell::ui::RadioGroup(m_context.palette, QStringLiteral("Text difficulty"),
                                             options, Qt::Horizontal, widget, shell::ui::kSegment);
  connect(m_difficulties, &shell::ui::RadioGroup::valueChanged, this, [this](const QString& id) {
    const std::optional<TextDifficulty> chosen = textDifficultyFromId(id);
    // An unknown id is ignored, and choosing the current difficulty again writes nothing.
    if (chosen && *chosen != m_settings->settings().textDifficulty)
      m_settings->updateSettings([chosen](TestSettings& s) { s.textDifficulty = *chosen; });
  });
  body->addWidget(m_difficulties);
  m_difficultyDescription = new shell::ui::WrappedLabel(widget);
  shell::ui::applyTextStyle(m_difficultyDescription, m_context.palette,
                            TextStyle{14.0, std::nullopt, ColourRole::MutedForeground});
  body->addWidget(m_difficultyDescription);
  return widget;
}

QWidget* TestSettingsDialog::aidsSection() {
  QVBoxLayout* body = nullptr;
  QWidget* widget = section(m_context.palette, QStringLiteral("Practice aids"), QString(), body);
  for (const AidSwitch& aid : kAidSwitches) {
    auto* toggle = new shell::ui::Switch(m_context.palette, m_context.motion,
                                         QString::fromUtf8(aid.label), widget);
    const QString hintText = QString::fromUtf8(aid.hint);
    // The visible hint is a separate widget, so its text is also attached to the switch for screen
    // readers.
    toggle->setAccessibleDescription(hintText);
    auto* hint = new shell::ui::WrappedLabel(hintText, widget);
    // Indents the hint by the width of the track and the gap, to line it up with the switch's
    // label.
    hint->setContentsMargins(shell::ui::kSwitch.trackWidth + shell::ui::kSwitch.gap, 0, 0, 0);
    shell::ui::applyTextStyle(hint, m_context.palette, shell::ui::kHintText);
    // Copied so that each lambda carries the member pointer of its own switch.
    const auto value = aid.value;
    connect(toggle, &QAbstractButton::toggled, this, [this, value](bool on) {
      if (m_settings->settings().*value != on)
        m_settings->updateSettings([value, on](TestSettings& s) { s.*value = on; });
    });
    auto* pair = new QVBoxLayout;
    pair->setSpacing(shell::ui::kSpace0_5);
    pair->addWidget(toggle);
    pair->addWidget(hint);
    body->addLayout(pair);
    m_aids.append(toggle);
  }
  return widget;
}

// Handles a pick by the user. The settings are copied first, so the comparisons below use the
// values from before the change.
void TestSettingsDialog::chooseLength(const QString& value) {
  const TestSettings settings = m_settings->settings();
  if (value == kCustom) {
    // Set before the update, so that a refresh() started by the changed signal already sees the
    // choice.
    m_customPicked = true;
    // Moves to the remembered custom length only from a standard one. A duration that is not
    // standard is already custom and stays as it is.
    if (isStandardDuration(settings.duration))
      m_settings->updateSettings([](TestSettings& s) { s.duration = s.customDuration; });
    // Needed even when nothing was written, since the editor must still appear.
    refresh();
    return;
  }
  m_customPicked = false;
  const int seconds = value.toInt();
  if (seconds != settings.duration)
    m_settings->updateSettings([seconds](TestSettings& s) { s.duration = seconds; });
  refresh();
}

void TestSettingsDialog::refresh() {
  const TestSettings settings = m_settings->settings();
  // The flag matters when the custom length equals a standard one. If 60 is standard and stored,
  // Custom stays selected with its editor open while the flag is set; otherwise the 60 option is
  // selected and the editor is hidden.
  const bool custom = m_customPicked || !isStandardDuration(settings.duration);
  // Signals are blocked while the controls are set from the stored values, so that this cannot
  // come back as a choice by the user and write again.
  const QSignalBlocker quietLengths(m_lengths);
  m_lengths->setValue(custom ? kCustom : QString::number(settings.duration));
  m_lengths->setOptionAccessibleName(
      kCustom, custom ? QStringLiteral("Custom, ") + longDurationLabel(settings.duration)
                      : QStringLiteral("Custom length"));
  m_custom->setVisible(custom);

  const QSignalBlocker quietDifficulties(m_difficulties);
  m_difficulties->setValue(textDifficultyId(settings.textDifficulty));
  m_difficultyDescription->setText(textDifficultyDescription(settings.textDifficulty));

  for (int i = 0; i < m_aids.size(); ++i) {
    const QSignalBlocker quiet(m_aids[i]);
    m_aids[i]->setChecked(settings.*kAidSwitches[i].value);
  }
}

}  // namespace keystrel::typing::ui
