#include "keyboard/ui/finger_guide_explorer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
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
#include "platform/key_events.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/overlay.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/switch.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kSectionTitle{14.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextStyle kCardFinger{18.0, QFont::DemiBold, ColourRole::Foreground};
constexpr int kHandWidth = 150;

QString pillText(Finger finger) {
  return finger == Finger::Thumb ? QStringLiteral("Thumbs") : fingerName(finger);
}

QString keyText(const QString& character, const KeyboardLayout& layout) {
  return character == QStringLiteral(" ") ? QStringLiteral("Space") : keyLabel(character, layout);
}

// Keys typed in a dialog or sheet over the guide belong to it.
bool isInOverlay(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (qobject_cast<const shell::ui::Overlay*>(widget)) return true;
  }
  return false;
}

bool isTextInput(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

FingerGuideExplorer::FingerGuideExplorer(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_settings(new PracticeAidSettingsValue(context.records, context.wallClock, this))
    , m_flash(new QTimer(this))
    , m_announcer(new shell::ui::LiveAnnouncer(this)) {
  m_flash->setSingleShot(true);
  m_flash->setInterval(kFlashMs);
  connect(m_flash, &QTimer::timeout, this, [this] {
    m_flashCode.reset();
    refresh();
  });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(20);
  auto* choose = new QLabel(QStringLiteral("Choose a finger"));
  shell::ui::applyTextStyle(choose, context.palette, kSectionTitle);
  column->addWidget(choose);
  column->addWidget(pillRow());

  m_keyboard =
      new OnScreenKeyboard(context.palette, context.motion, context.preferences.currentLayout());
  m_keyboard->makeClickable(
      QStringLiteral("Keyboard. Choose a key to see which finger presses it."));
  connect(m_keyboard, &OnScreenKeyboard::keySelected, this,
          [this](const QString& code, const QString& character) {
            select({character, code});
          });
  column->addWidget(m_keyboard);
  column->addWidget(handsRow());
  column->addWidget(switchRow());
  column->addWidget(buildCard());

  connect(m_settings, &records::StoredValue::changed, this, &FingerGuideExplorer::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &FingerGuideExplorer::refresh);
  refresh();
}

QWidget* FingerGuideExplorer::pillRow() {
  auto* row = new QWidget;
  auto* pills = new shell::ui::FlowLayout(row, 8, 8);
  for (Finger finger : kFingers) {
    auto* pill = new FingerPill(m_context.palette, finger, pillText(finger));
    connect(pill, &QAbstractButton::clicked, this, [this, finger] {
      select({homeCharacter(finger, m_context.preferences.currentLayout()), std::nullopt});
    });
    pills->addWidget(pill);
    m_pills.append(pill);
  }
  return row;
}

QWidget* FingerGuideExplorer::handsRow() {
  m_handsRow = new QWidget;
  auto* column = new QVBoxLayout(m_handsRow);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  auto* hands = new QHBoxLayout;
  hands->addStretch(1);
  m_leftHand = new HandDrawing(m_context.palette, m_context.motion, HandSide::Left);
  m_rightHand = new HandDrawing(m_context.palette, m_context.motion, HandSide::Right);
  for (HandDrawing* hand : {m_leftHand, m_rightHand}) {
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
  column->setSpacing(8);
  auto* switchBox = new QWidget;
  auto* switches = new shell::ui::FlowLayout(switchBox, 24, 8);
  m_fingerMap = new shell::ui::Switch(m_context.palette, m_context.motion,
                                      QStringLiteral("Show every finger's keys"));
  m_fingerMap->setCheckable(true);
  connect(m_fingerMap, &QAbstractButton::toggled, this, &FingerGuideExplorer::refresh);
  m_handsSwitch =
      new shell::ui::Switch(m_context.palette, m_context.motion, QStringLiteral("Show hands"));
  m_handsSwitch->setCheckable(true);
  connect(m_handsSwitch, &QAbstractButton::clicked, this, [this](bool on) {
    m_settings->update([on](PracticeAidSettings& s) { s.showHandGuide = on; });
  });
  switches->addWidget(m_fingerMap);
  switches->addWidget(m_handsSwitch);
  column->addWidget(switchBox);
  m_colourNote = new QLabel(
      QStringLiteral("Turn on finger colours in the settings to see every finger's keys."));
  m_colourNote->setWordWrap(true);
  shell::ui::applyTextStyle(m_colourNote, m_context.palette, shell::ui::kHintText);
  column->addWidget(m_colourNote);
  return box;
}

QWidget* FingerGuideExplorer::buildCard() {
  m_card = new shell::ui::CardWidget(m_context.palette, shell::ui::kRadiusExtraLarge);
  auto* column = new QVBoxLayout(m_card);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(12);
  auto* head = new QHBoxLayout;
  head->setSpacing(16);
  m_cardCap = new KeyCap(m_context.palette, {});
  m_cardCap->setStyle(kKeyCapLg);
  m_cardCap->setTone(KeyCapTone::Lit);
  head->addWidget(m_cardCap, 0, Qt::AlignTop);
  auto* words = new QVBoxLayout;
  words->setSpacing(4);
  m_cardFinger = new QLabel;
  shell::ui::applyTextStyle(m_cardFinger, m_context.palette, kCardFinger);
  m_cardSentence = new QLabel;
  m_cardSentence->setWordWrap(true);
  shell::ui::applyTextStyle(m_cardSentence, m_context.palette, shell::ui::kMutedText);
  words->addWidget(m_cardFinger);
  words->addWidget(m_cardSentence);
  head->addLayout(words, 1);
  column->addLayout(head);
  auto* covers = new QLabel(QStringLiteral("Everything this finger covers"));
  shell::ui::applyTextStyle(covers, m_context.palette, kSectionTitle);
  column->addWidget(covers);
  m_keysRow = new QWidget;
  new shell::ui::FlowLayout(m_keysRow, 6, 6);
  column->addWidget(m_keysRow);
  return m_card;
}

void FingerGuideExplorer::select(const GuideSelection& selection) {
  m_selection = selection;
  refresh();
  const std::optional<KeyTarget> target = selectedTarget();
  if (!target) return;
  m_announcer->announce(QStringLiteral("%1 is pressed with your %2.")
                            .arg(keyLabel(target->key, m_context.preferences.currentLayout()),
                                 fingerName(target->finger).toLower()));
}

std::optional<KeyTarget> FingerGuideExplorer::selectedTarget() const {
  return guideTarget(m_selection, m_context.preferences.currentLayout());
}

QString FingerGuideExplorer::cardSentence() const {
  return m_cardSentence->text();
}

QString FingerGuideExplorer::announcement() const {
  return m_announcer->lastAnnouncement();
}

void FingerGuideExplorer::refresh() {
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  const PracticeAidSettings settings = *m_settings->value();
  const std::optional<KeyTarget> target = selectedTarget();
  const std::optional<Finger> finger =
      target ? std::optional<Finger>(target->finger) : std::nullopt;

  for (FingerPill* pill : m_pills)
    pill->setChecked(pill->finger() == finger);

  m_fingerMap->setEnabled(settings.colorKeys);
  m_colourNote->setVisible(!settings.colorKeys);
  m_handsSwitch->setChecked(settings.showHandGuide);

  KeyHighlight highlight;
  if (target) {
    highlight.targetCode = target->code;
    highlight.shiftFinger = target->shiftFinger;
    highlight.altGr = target->altGr;
    highlight.highlightCodes = fingerCodes(target->finger);
  }
  highlight.pressedCode = m_flashCode;
  highlight.colorized = settings.colorKeys;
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
    button->cap()->setTone(character == target->key ? KeyCapTone::Lit : KeyCapTone::Hint);
    connect(button, &QAbstractButton::clicked, this, [this, character] {
      select({character, std::nullopt});
    });
    row->addWidget(button);
    m_fingerKeys.append(button);
  }
}

void FingerGuideExplorer::showEvent(QShowEvent*) {
  if (m_listening) return;
  m_listening = true;
  qApp->installEventFilter(this);
}

void FingerGuideExplorer::hideEvent(QHideEvent*) {
  m_listening = false;
  qApp->removeEventFilter(this);
}

bool FingerGuideExplorer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* receiver = qobject_cast<QWidget*>(watched);
  if (!receiver || receiver->window() != window()) return false;
  return pressKey(static_cast<QKeyEvent*>(event));
}

bool FingerGuideExplorer::pressKey(QKeyEvent* event) {
  const QWidget* focus = QApplication::focusWidget();
  if (isInOverlay(focus)) return false;
  const GuideFocus where{isTextInput(focus),
                         qobject_cast<const QAbstractButton*>(focus) != nullptr};
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  const std::optional<KeyTarget> target =
      guideKeyPress(platform::toKeyEvent(*event), where, layout);
  if (!target) return false;
  event->accept();
  m_flashCode = target->code;
  m_flash->start();
  select({target->key, target->code});
  return true;
}

}  // namespace keystrel::keyboard::ui
