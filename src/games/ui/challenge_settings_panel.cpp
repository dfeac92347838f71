/*
 * Sets up a Challenge from five choice groups that show one ChallengeSettings value. A player's
 * choice runs through change(), which emits a changed copy and leaves m_settings as it was; the
 * stored value, the summary and the spoken announcement move when the owner answers with
 * setSettings. The layout hangs on the width of the group area and on whether the type is Letters,
 * and placeGroups fills the grid again when either changes what is shown. The templates at the top
 * turn option lists into cards and translate between a setting's value and the string id a group
 * works with.
 */
#include "games/ui/challenge_settings_panel.h"

#include <type_traits>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "games/ui/choice_group.h"
#include "games/ui/sound_toggle.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

// Each of these names a group: it is passed in as the group's question, comes back through
// question() in change(), and is what group() looks up.
const QString kType = QStringLiteral("type");
const QString kFocus = QStringLiteral("focus");
const QString kDifficulty = QStringLiteral("difficulty");
const QString kLength = QStringLiteral("length");
const QString kDuration = QStringLiteral("duration");

constexpr shell::ui::TextStyle kEyebrow{12.0, QFont::DemiBold, ColourRole::Primary};
constexpr shell::ui::TextStyle kNote{14.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kSummary{14.0, QFont::Medium, ColourRole::Foreground};

// Options stored as numbers (durations) go by the number.
template <typename Value>
QString idText(const GameOption<Value>& option) {
  if constexpr (std::is_arithmetic_v<Value>) {
    // A duration of 60 with no id of its own goes by "60". showSettings builds the same string
    // from durationSeconds, so the two must keep the same number format.
    if (option.id.isEmpty()) return QString::number(option.value);
  }
  return QString(option.id);
}

template <typename Value>
QVector<ChoiceOption> choicesOf(const GameOptions<Value>& options) {
  QVector<ChoiceOption> choices;
  for (const GameOption<Value>& option : options) {
    choices.append({idText(option), option.name, option.description});
  }
  return choices;
}

QVector<ChoiceOption> difficultyChoices() {
  QVector<ChoiceOption> choices;
  for (const DifficultyLevel& level : difficultyLadder())
    choices.append({QString(level.id), level.name, level.description});
  return choices;
}

// A value missing from the options gives an empty id, which matches no card with a real id and so
// leaves the group with nothing chosen.
template <typename Value>
QString idOf(const GameOptions<Value>& options, Value value) {
  const GameOption<Value>* option = optionOf(options, value);
  return option ? idText(*option) : QString();
}

// The reverse of idOf. It compares through idText, so number ids are found too, and an unknown id
// gives back `otherwise`, which change() uses to keep the current value.
template <typename Value>
Value valueOf(const GameOptions<Value>& options, const QString& id, Value otherwise) {
  for (const GameOption<Value>& option : options) {
    if (idText(option) == id) return option.value;
  }
  return otherwise;
}

// The row is made without a parent, so the caller has to place it in a layout.
QWidget* eyebrow(const shell::ui::Palette& palette) {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace1_5);
  layout->addWidget(
      shell::ui::lineIconLabel(palette, QStringLiteral("zap"), ColourRole::Primary, 14, row));
  auto* text = new QLabel(QStringLiteral("Challenge"), row);
  shell::ui::applyTextStyle(text, palette, kEyebrow);
  layout->addWidget(text);
  layout->addStretch();
  return row;
}

}  // namespace

// m_groupArea is declared before m_groups because the grid is constructed on it. The duration
// group starts with no options, as the text of one of them depends on `texts` and is filled in
// below.
ChallengeSettingsPanel::ChallengeSettingsPanel(const shell::ui::Palette& palette,
                                               shell::ui::Motion& motion, QWidget& page,
                                               QWidget& stage, const ChallengePanelTexts& texts)
    : GamePanel(palette, motion, page, stage, GamePanelSize::Large,
                QStringLiteral("Choose your practice"))
    , m_texts(texts)
    , m_groupArea(new QWidget())
    , m_groups(new QGridLayout(m_groupArea))
    , m_type(new ChoiceGroup(palette, kType, QStringLiteral("What falls?"),
                             choicesOf(challengeTypes()), 3))
    , m_focus(new ChoiceGroup(palette, kFocus, QStringLiteral("Which keys?"),
                              choicesOf(challengeFocuses()), 3))
    , m_difficulty(new ChoiceGroup(palette, kDifficulty, QStringLiteral("How challenging?"),
                                   difficultyChoices(), 5))
    , m_length(new ChoiceGroup(palette, kLength, QStringLiteral("How long are the words?"),
                               choicesOf(wordLengthOptions()), 4))
    , m_duration(new ChoiceGroup(palette, kDuration, QStringLiteral("How long?"), {}, 4))
    , m_summary(new shell::ui::WrappedLabel())
    , m_announcer(new shell::ui::LiveAnnouncer())
    , m_sound(new SoundToggle(palette))
    , m_back(new shell::ui::Button(palette, texts.backLabel, shell::ui::kGhostButton))
    , m_start(new shell::ui::Button(palette, QStringLiteral("Start Challenge"),
                                    shell::ui::kPrimaryButton, shell::ui::kLargeButton)) {
  addAboveTitle(eyebrow(palette));
  auto* note = new shell::ui::WrappedLabel();
  note->setText(
      QStringLiteral("Random targets, for as long as you like. No levels, just your own best."));
  shell::ui::applyTextStyle(note, palette, kNote);
  addContent(note);

  m_difficulty->setHint(QStringLiteral("It adjusts a step at a time as you play."));
  QVector<ChoiceOption> durations = choicesOf(durationOptions());
  for (ChoiceOption& option : durations) {
    // The duration with value 0 reaches this list as "0" through idText; it is the endless one,
    // and each game describes it in its own words.
    if (option.id == QLatin1String("0")) option.description = texts.endlessDescription;
  }
  // The cards copy their options when they are made, so the description has to be replaced before
  // this call.
  m_duration->setOptions(durations);
  m_groups->setContentsMargins(0, shell::ui::kSpace2, 0, shell::ui::kSpace2);
  m_groups->setHorizontalSpacing(shell::ui::kSpace6);
  m_groups->setVerticalSpacing(shell::ui::kSpace5);
  addContent(m_groupArea);
  // The columns depend on the width of this inner area, not of the panel, so its own resize events
  // are the ones to watch.
  m_groupArea->installEventFilter(this);
  // One handler serves all five groups, with question() telling change() which field to set.
  // ChoiceGroup emits `chosen` from a click or a key and not from setValue, so showing settings
  // cannot come back here as a new choice.
  for (ChoiceGroup* group : {m_type, m_focus, m_difficulty, m_length, m_duration}) {
    connect(group, &ChoiceGroup::chosen, this,
            [this, group](const QString& id) { change(group->question(), id); });
  }

  shell::ui::applyTextStyle(m_summary, palette, kSummary);
  addContent(m_summary);
  addContent(m_announcer);
  auto* foot = new QHBoxLayout();
  foot->setSpacing(shell::ui::kSpace2);
  foot->addWidget(m_sound);
  foot->addStretch();
  m_back->setIconName(QStringLiteral("arrow-left"));
  foot->addWidget(m_back);
  m_start->setIconName(QStringLiteral("zap"));
  foot->addWidget(m_start);
  contents()->addLayout(foot);
  setInitialFocus(m_start);

  connect(m_sound, &SoundToggle::toggleRequested, this,
          &ChallengeSettingsPanel::soundToggleRequested);
  connect(m_back, &QAbstractButton::clicked, this, &ChallengeSettingsPanel::backRequested);
  connect(m_start, &QAbstractButton::clicked, this, &ChallengeSettingsPanel::startRequested);
  // The first placement is made here because showSettings places the groups just when the length
  // question has to appear or go. The opening summary is set without being announced.
  placeGroups();
  showFocusOptions();
  showSettings(false);
}

// Equal settings stop here, so an owner may send the same value back without the groups being set
// again or the summary repeated.
void ChallengeSettingsPanel::setSettings(const ChallengeSettings& settings) {
  if (settings == m_settings) return;
  m_settings = settings;
  showSettings(true);
}

void ChallengeSettingsPanel::setWeakKeyCount(int count) {
  m_weakKeys = count;
  showFocusOptions();
}

// Making new options replaces the cards of the focus group, so a card pointer taken earlier from
// that group is no longer valid. Without weak keys every focus but Normal is disabled;
// m_settings.focus is not changed, even when it is one of those.
void ChallengeSettingsPanel::showFocusOptions() {
  const bool noWeakKeys = m_weakKeys <= 0;
  QVector<ChoiceOption> focuses = choicesOf(challengeFocuses());
  for (ChoiceOption& option : focuses)
    option.disabled = noWeakKeys && option.id != idOf(challengeFocuses(), ChallengeFocus::Normal);
  m_focus->setOptions(focuses);
  m_focus->setHint(noWeakKeys ? QStringLiteral("Play a few rounds or lessons first and the game "
                                               "learns which keys you miss.")
                              : QString());
  // setOptions keeps whichever id the group showed before; this makes the choice follow
  // m_settings, also on the first call, when nothing was chosen yet.
  m_focus->setValue(idOf(challengeFocuses(), m_settings.focus));
}

void ChallengeSettingsPanel::setSoundOn(bool on) {
  m_sound->setSoundOn(on);
}

ChoiceGroup* ChallengeSettingsPanel::group(const QString& question) const {
  for (ChoiceGroup* group : {m_type, m_focus, m_difficulty, m_length, m_duration}) {
    if (group->question() == question) return group;
  }
  return nullptr;
}

QString ChallengeSettingsPanel::summary() const {
  return m_summary->text();
}

// Starts from the stored settings and changes one field. An unknown question or id leaves the copy
// equal to m_settings, and then nothing is emitted.
void ChallengeSettingsPanel::change(const QString& question, const QString& id) {
  ChallengeSettings next = m_settings;
  if (question == kType) {
    next.type = valueOf(challengeTypes(), id, next.type);
  } else if (question == kFocus) {
    next.focus = valueOf(challengeFocuses(), id, next.focus);
  } else if (question == kDifficulty) {
    next.difficulty = difficultyWithId(id).value_or(next.difficulty);
  } else if (question == kLength) {
    next.wordLength = valueOf(wordLengthOptions(), id, next.wordLength);
  } else if (question == kDuration) {
    next.durationSeconds = valueOf(durationOptions(), id, next.durationSeconds);
  }
  if (next == m_settings) return;
  Q_EMIT settingsChanged(next);
}

void ChallengeSettingsPanel::showSettings(bool announce) {
  m_type->setValue(idOf(challengeTypes(), m_settings.type));
  m_focus->setValue(idOf(challengeFocuses(), m_settings.focus));
  m_difficulty->setValue(QString(difficultyId(m_settings.difficulty)));
  m_length->setValue(idOf(wordLengthOptions(), m_settings.wordLength));
  m_duration->setValue(QString::number(m_settings.durationSeconds));
  const bool lengthShown = m_settings.type != ChallengeType::Letters;
  // isHidden() reports the group's own hidden flag. isVisible() would also be false while the
  // panel itself is not on screen, and would then ask for a new placement each time.
  if (lengthShown != !m_length->isHidden()) placeGroups();

  const QString summary = describeChallenge(m_settings, m_texts.endlessLabel) + QLatin1Char('.');
  // Leaving before the announcement means a screen reader is told of a change just when the
  // sentence differs.
  if (summary == m_summary->text()) return;
  m_summary->setText(summary);
  if (announce) m_announcer->announce(summary);
}

void ChallengeSettingsPanel::placeGroups() {
  const bool lengthShown = m_settings.type != ChallengeType::Letters;
  // All five leave the grid first, since a group's cell and span depend on both the column count
  // and the length question. On the first call they are not in it yet, and removeWidget then does
  // nothing.
  for (ChoiceGroup* group : {m_type, m_focus, m_difficulty, m_length, m_duration})
    m_groups->removeWidget(group);
  m_length->setVisible(lengthShown);
  // Two columns: type and focus side by side, difficulty across, then length and duration
  // side by side, or duration across when there is no length.
  if (m_twoColumns) {
    m_groups->addWidget(m_type, 0, 0);
    m_groups->addWidget(m_focus, 0, 1);
    m_groups->addWidget(m_difficulty, 1, 0, 1, 2);
    if (lengthShown) {
      m_groups->addWidget(m_length, 2, 0);
      m_groups->addWidget(m_duration, 2, 1);
    } else {
      m_groups->addWidget(m_duration, 2, 0, 1, 2);
    }
    // Equal stretch gives the two columns the same share of the width.
    m_groups->setColumnStretch(0, 1);
    m_groups->setColumnStretch(1, 1);
    return;
  }
  // One column is made by letting each group span both grid columns, so the stretches set for two
  // columns can stay. Rows are counted as groups are added: duration lands in row 4 with the
  // length question and in row 3 without it, leaving no empty row.
  int row = 0;
  for (ChoiceGroup* group : {m_type, m_focus, m_difficulty, m_length, m_duration}) {
    if (group != m_length || lengthShown) m_groups->addWidget(group, row++, 0, 1, 2);
  }
}

bool ChallengeSettingsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_groupArea && event->type() == QEvent::Resize) {
    // A width of 559 gives one column and 560 gives two. Comparing with the current state means
    // the grid is refilled when the limit is crossed, not at each step of a resize.
    const bool two = m_groupArea->width() >= kTwoColumnsFrom;
    if (two != m_twoColumns) {
      m_twoColumns = two;
      placeGroups();
    }
  }
  // The event is passed on in either case, so the base class still sees it and the area still
  // handles its own resize.
  return GamePanel::eventFilter(watched, event);
}

}  // namespace keystrel::games::ui
