/*
 * Runs an interactive guide to which finger presses a key. A finger pill, a click on the drawn
 * keyboard, a cap on the card and a real key press all lead to select, which stores m_selection,
 * calls refresh and announces the result. refresh derives the target from the selection and the
 * current layout and passes it to the pills, keyboard, hands, caption and card. Changes of the
 * settings, the layout or the finger map switch call refresh as well, so the display follows the
 * current state and not the event that led to it.
 */
#include "keyboard/ui/finger_guide_explorer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QVBoxLayout>

#include "keyboard/finger_characters.h"
#include "keyboard/finger_keys.h"
#include "keyboard/key_label.h"
#include "keyboard/practice_aid_settings.h"
#include "keyboard/ui/finger_pill.h"
#include "keyboard/ui/hand_caption.h"
#include "keyboard/ui/hand_drawing.h"
#include "keyboard/ui/key_cap.h"
#include "keyboard/ui/key_cap_button.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/window_keys.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kSectionTitle{14.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextStyle kCardFinger{18.0, QFont::DemiBold, ColourRole::Foreground};
constexpr int kHandWidth = 150;

// The pill stands for both thumbs, hence the plural; the other fingers use their plain name.
QString pillText(Finger finger) {
  return finger == Finger::Thumb ? QStringLiteral("Thumbs") : fingerName(finger);
}

// A space would be invisible on a cap, so it is spelled out.
QString keyText(const QString& character, const KeyboardLayout& layout) {
  return character == QStringLiteral(" ") ? QStringLiteral("Space") : keyLabel(character, layout);
}

}  // namespace

FingerGuideExplorer::FingerGuideExplorer(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_settings(new PracticeAidSettingsValue(context.records, context.wallClock, this))
    , m_flash(context.timers, [this] { refresh(); })
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  shell::ui::WindowKeys::listen(
      *this, [this](const input::KeyEvent& key, input::KeyFocus) { return pressKey(key); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace5);
  column->addWidget(shell::ui::sectionHeading(context.palette, QStringLiteral("Choose a finger"),
                                              this, kSectionTitle));
  column->addWidget(pillRow());

  m_keyboard =
      new OnScreenKeyboard(context.palette, context.motion, context.preferences.currentLayout());
  m_keyboard->makeClickable(
      QStringLiteral("Keyboard. Choose a key to see which finger presses it."));
  connect(m_keyboard, &OnScreenKeyboard::keySelected, this,
          [this](const QString& code, const QString& character) {
            // The code goes along with the character, so the selection keeps the exact key that
            // was clicked.
            select({character, code});
          });
  column->addWidget(m_keyboard);
  column->addWidget(handsRow());
  column->addWidget(switchRow());
  column->addWidget(buildCard());

  connect(m_settings, &records::StoredValue::changed, this, &FingerGuideExplorer::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &FingerGuideExplorer::refresh);
  // Must come last: refresh uses the pills, keyboard, hands, switches and card that the calls
  // above create.
  refresh();
}

QWidget* FingerGuideExplorer::pillRow() {
  auto* row = new QWidget;
  auto* pills = new shell::ui::FlowLayout(row, shell::ui::kSpace2, shell::ui::kSpace2);
  for (Finger finger : kFingers) {
    auto* pill = new FingerPill(m_context.palette, finger, pillText(finger));
    connect(pill, &QAbstractButton::clicked, this, [this, finger] {
      // A finger is chosen through its home character on the layout current at the time of the
      // click. No code is given, so guideTarget has just the character to go by.
      select({homeCharacter(finger, m_context.preferences.currentLayout()), std::nullopt});
    });
    pills->addWidget(pill);
    m_pills.append(pill);
  }
  return row;
}

// The hands and the caption share m_handsRow, so that refresh can show or hide them together.
QWidget* FingerGuideExplorer::handsRow() {
  m_handsRow = new QWidget;
  auto* column = new QVBoxLayout(m_handsRow);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  auto* hands = new QHBoxLayout;
  hands->addStretch(1);
  m_leftHand = new HandDrawing(m_context.palette, m_context.motion, HandSide::Left);
  m_rightHand = new HandDrawing(m_context.palette, m_context.motion, HandSide::Right);
  for (HandDrawing* hand : {m_leftHand, m_rightHand}) {
    // The height is derived from the fixed width through heightForWidth; the stretches on both
    // sides centre the pair.
    hand->setFixedSize(kHandWidth, hand->heightForWidth(kHandWidth));
    hands->addWidget(hand);
  }
  hands->addStretch(1);
  column->addLayout(hands);
  m_caption = new HandCaption(m_context.palette);
  column->addWidget(m_caption);
  return m_handsRow;
}

QWidget* FingerGuideExplorer::switchRow() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  auto* switchBox = new QWidget;
  auto* switches = new shell::ui::FlowLayout(switchBox, shell::ui::kSpace6, shell::ui::kSpace2);
  m_fingerMap = new shell::ui::Switch(m_context.palette, m_context.motion,
                                      QStringLiteral("Show every finger's keys"));
  m_fingerMap->setCheckable(true);
  // This choice is not stored: the switch itself holds it, and refresh reads it with isChecked.
  // refresh never sets it, so toggled cannot loop.
  connect(m_fingerMap, &QAbstractButton::toggled, this, &FingerGuideExplorer::refresh);
  m_handsSwitch =
      new shell::ui::Switch(m_context.palette, m_context.motion, QStringLiteral("Show hands"));
  m_handsSwitch->setCheckable(true);
  // Uses clicked, not toggled: refresh calls setChecked on this switch, which can emit toggled and
  // would write the setting back to the record, whereas setChecked does not emit clicked.
  connect(m_handsSwitch, &QAbstractButton::clicked, this, [this](bool on) {
    m_settings->update([on](PracticeAidSettings& s) { s.showHandGuide = on; });
  });
  switches->addWidget(m_fingerMap);
  switches->addWidget(m_handsSwitch);
  column->addWidget(switchBox);
  m_colourNote = new shell::ui::WrappedLabel(
      QStringLiteral("Turn on finger colours in the settings to see every finger's keys."));
  shell::ui::applyTextStyle(m_colourNote, m_context.palette, shell::ui::kHintText);
  column->addWidget(m_colourNote);
  return box;
}

QWidget* FingerGuideExplorer::buildCard() {
  m_card = new shell::ui::CardWidget(m_context.palette, shell::ui::kRadiusExtraLarge);
  auto* column = new QVBoxLayout(m_card);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace3);
  auto* head = new QHBoxLayout;
  head->setSpacing(shell::ui::kSpace4);
  m_cardCap = new KeyCap(m_context.palette, {});
  m_cardCap->setStyle(kKeyCapLg);
  m_cardCap->setTone(KeyCapTone::Lit);
  head->addWidget(m_cardCap, 0, Qt::AlignTop);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace1);
  m_cardFinger = new QLabel;
  shell::ui::applyTextStyle(m_cardFinger, m_context.palette, kCardFinger);
  m_cardSentence = new shell::ui::WrappedLabel;
  shell::ui::applyTextStyle(m_cardSentence, m_context.palette, shell::ui::kMutedText);
  words->addWidget(m_cardFinger);
  words->addWidget(m_cardSentence);
  head->addLayout(words, 1);
  column->addLayout(head);
  column->addWidget(shell::ui::sectionHeading(
      m_context.palette, QStringLiteral("Everything this finger covers"), m_card, kSectionTitle));
  m_keysRow = new QWidget;
  // The layout stays empty here; refreshCard fills it for the chosen finger.
  new shell::ui::FlowLayout(m_keysRow, shell::ui::kSpace1_5, shell::ui::kSpace1_5);
  column->addWidget(m_keysRow);
  return m_card;
}

// The handlers change the selection through this method. The display is brought up to date even
// when the selection has no target, which clears the key marks and hides the card, but then
// nothing is announced.
void FingerGuideExplorer::select(const GuideSelection& selection) {
  m_selection = selection;
  refresh();
  const std::optional<KeyTarget> target = selectedTarget();
  if (!target) return;
  m_announcer->announce(QStringLiteral("%1 is pressed with your %2.")
                            .arg(keyLabel(target->key, m_context.preferences.currentLayout()),
                                 fingerName(target->finger).toLower()));
}

// Worked out afresh on each call and not stored, so after a layout change the same selection can
// lead to another key or to none.
std::optional<KeyTarget> FingerGuideExplorer::selectedTarget() const {
  return guideTarget(m_selection, m_context.preferences.currentLayout());
}

QString FingerGuideExplorer::cardSentence() const {
  return m_cardSentence->text();
}

QString FingerGuideExplorer::announcement() const {
  return m_announcer->lastAnnouncement();
}

// Sets the widgets from the current state on each call instead of tracking what changed. It reads
// m_selection and the settings but changes neither, so the signals that call it are not set off
// again by a write from here.
void FingerGuideExplorer::refresh() {
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  const PracticeAidSettings settings = *m_settings->value();
  const std::optional<KeyTarget> target = selectedTarget();
  const std::optional<Finger> finger =
      target ? std::optional<Finger>(target->finger) : std::nullopt;

  // The comparison is with an optional: with no target it is empty and equals no finger, so the
  // pills are all unchecked.
  for (FingerPill* pill : m_pills)
    pill->setChecked(pill->finger() == finger);

  // Without finger colours the map is not shown, so its switch is disabled and the note tells the
  // user what to turn on.
  m_fingerMap->setEnabled(settings.colorKeys);
  m_colourNote->setVisible(!settings.colorKeys);
  m_handsSwitch->setChecked(settings.showHandGuide);

  // Starts from the defaults, so that without a target the marks of the earlier selection are not
  // carried over.
  KeyHighlight highlight;
  if (target) {
    highlight.targetCode = target->code;
    highlight.shiftFinger = target->shiftFinger;
    highlight.altGr = target->altGr;
    highlight.highlightCodes = fingerCodes(target->finger);
  }
  highlight.pressedCode = m_flash.pressedCode();
  highlight.colorized = settings.colorKeys;
  // A disabled switch keeps its checked state, so the setting is tested too; the map comes back
  // when colours are turned on again.
  highlight.showFingerMap = m_fingerMap->isChecked() && settings.colorKeys;
  m_keyboard->setKeyboardLayout(layout);
  m_keyboard->setHighlight(highlight);

  m_handsRow->setVisible(settings.showHandGuide);
  m_leftHand->setFingers(finger, std::nullopt);
  m_rightHand->setFingers(finger, std::nullopt);
  m_caption->setCaption(
      {finger, std::nullopt, false, target ? std::optional<QString>(target->key) : std::nullopt},
      layout);
  refreshCard(target);
}

// Without a target the card is only hidden; its contents stay until the next target replaces them.
void FingerGuideExplorer::refreshCard(const std::optional<KeyTarget>& target) {
  m_card->setVisible(target.has_value());
  if (!target) return;
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  const QString label = keyText(target->key, layout);
  m_cardCap->setText(label);
  m_cardCap->setFinger(target->finger);
  m_cardFinger->setText(fingerName(target->finger));
  m_cardSentence->setText(target->finger == Finger::Thumb
                              ? QStringLiteral("Press %1 using your thumb.").arg(label)
                              : QStringLiteral("Press %1 using your %2 finger.")
                                    .arg(label, fingerName(target->finger).toLower()));

  qDeleteAll(m_fingerKeys);
  m_fingerKeys.clear();
  QLayout* row = m_keysRow->layout();
  while (row->count() > 0)
    delete row->takeAt(0);
  for (const QString& character : fingerCharacters(target->finger, layout)) {
    auto* button = new KeyCapButton(m_context.palette, keyText(character, layout));
    button->cap()->setFinger(target->finger);
    // Lights the cap of the chosen character, so that the selection stands out among the finger's
    // other keys.
    button->cap()->setTone(character == target->key ? KeyCapTone::Lit : KeyCapTone::Hint);
    connect(button, &QAbstractButton::clicked, this, [this, character] {
      select({character, std::nullopt});
    });
    row->addWidget(button);
    m_fingerKeys.append(button);
  }
}

// Returns false, with the selection untouched, for a key that guideKeyPress gives no target.
// Otherwise the flash starts before select, whose refresh reads m_flash.pressedCode(), and the
// code is passed on with the character.
bool FingerGuideExplorer::pressKey(const input::KeyEvent& key) {
  const std::optional<KeyTarget> target = guideKeyPress(key, m_context.preferences.currentLayout());
  if (!target) return false;
  m_flash.flash(target->code);
  select({target->key, target->code});
  return true;
}

}  // namespace keystrel::keyboard::ui
