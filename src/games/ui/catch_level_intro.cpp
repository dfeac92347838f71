/*
 * Lays out the choice made before a round, and refills it for whichever level is selected. The
 * constructor makes the fixed parts, among them one button per level, while show() brings texts,
 * locks, mode and sample in line with the save and the pool it is given. User choices go out as
 * signals and are not stored here, so the owner has to act on them and call show() again. The head
 * with "New skill!" and "Level n" is built here but left out of the columns, for the owner to
 * place through head().
 */
#include "games/ui/catch_level_intro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "games/catch_save.h"
#include "games/catch_screen_texts.h"
#include "games/ui/rabbit_figure.h"
#include "keyboard/character_targets.h"
#include "keyboard/key_label.h"
#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radio_button.h"
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/palette.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;
using shell::ui::Button;

constexpr int kNewSkillRabbitPx = 72;
constexpr int kLevelButtonPx = 40;
// These two strings are the radio group's values, not texts for the user; the valueChanged handler
// and show() both translate between them and CatchMode.
const QString kPractice = QStringLiteral("practice");
const QString kChallenge = QStringLiteral("challenge");

QLabel* label(const shell::ui::Palette& palette, const shell::ui::TextStyle& style,
              QWidget* parent) {
  return shell::ui::wrappedLabel(QString(), palette, style, parent);
}

}  // namespace

// Members are initialised in the order the header declares them, and m_head and m_newSkill serve
// as parents to later ones, so they must stay declared before their children.
CatchLevelIntro::CatchLevelIntro(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                 QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_head(new QWidget(this))
    , m_newSkill(new QWidget(m_head))
    , m_celebrating(new RabbitFigure(palette, motion, RabbitMood::Celebrate, m_newSkill))
    , m_eyebrow(label(palette, shell::ui::kHintText, m_head))
    , m_note(label(palette, shell::ui::kMutedText, this))
    , m_sampleHeading(label(palette, shell::ui::kHintText, this))
    , m_sample(new QWidget(this))
    , m_mode(new shell::ui::RadioGroup(palette, QStringLiteral("Mode"),
                                       {{kPractice, catchModeName(CatchMode::Practice)},
                                        {kChallenge, catchModeName(CatchMode::Challenge)}},
                                       Qt::Horizontal, this, shell::ui::kSegment))
    , m_modeHint(label(palette, shell::ui::kHintText, this))
    , m_letsGo(new Button(palette, QStringLiteral("Let’s go"), shell::ui::kPrimaryButton,
                          shell::ui::kLargeButton, this))
    , m_soundSlot(new QVBoxLayout())
    , m_startChallenge(new Button(palette, QStringLiteral("Start Challenge"),
                                  shell::ui::kOutlineButton, shell::ui::kStandardButton, this)) {
  auto* head = new QVBoxLayout(m_head);
  head->setContentsMargins(0, 0, 0, 0);
  head->setSpacing(shell::ui::kSpace3);
  head->addWidget(m_newSkill);
  head->addWidget(m_eyebrow);
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(shell::ui::kSpace6);

  auto* main = new QVBoxLayout();
  main->setSpacing(shell::ui::kSpace3);
  auto* skillRow = new QHBoxLayout(m_newSkill);
  skillRow->setContentsMargins(0, 0, 0, 0);
  m_celebrating->setFixedSize(kNewSkillRabbitPx, kNewSkillRabbitPx);
  skillRow->addWidget(m_celebrating);
  auto* skillText = new QVBoxLayout();
  skillText->addWidget(shell::ui::wrappedLabel(QStringLiteral("New skill!"), palette,
                                               shell::ui::kStrongText, m_newSkill));
  skillText->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("You caught the letters. Now let’s catch whole words."), palette,
      shell::ui::kMutedText, m_newSkill));
  skillRow->addLayout(skillText, 1);
  main->addWidget(m_note);
  main->addWidget(m_sampleHeading);
  // A layout made with a widget as parent installs itself on it, which is why no pointer is kept;
  // showSample() gets it back through m_sample->layout().
  new shell::ui::FlowLayout(m_sample, shell::ui::kSpace1_5, shell::ui::kSpace1_5);
  main->addWidget(m_sample);
  // Makes one row per kind by going through the whole level list twice. show() expects a button
  // for every level, so a further kind of level would need its own row here.
  for (const auto& [rowName, kind] : {std::pair{QStringLiteral("Letters"), CatchLevelKind::Letters},
                                      std::pair{QStringLiteral("Words"), CatchLevelKind::Words}}) {
    QLabel* rowLabel = label(palette, shell::ui::kHintText, this);
    rowLabel->setText(rowName);
    main->addWidget(rowLabel);
    auto* row = new QHBoxLayout();
    row->setSpacing(shell::ui::kSpace1_5);
    for (const CatchLevel& level : catchLevels()) {
      if (level.kind != kind) continue;
      auto* button = new Button(palette, QString::number(level.id), shell::ui::kOutlineButton,
                                shell::ui::kStandardButton, this);
      button->setCheckable(true);
      button->setMinimumWidth(kLevelButtonPx);
      // The handler captures this copy of the number, not a reference to the loop's level.
      const int id = level.id;
      // A click on a checkable button flips its checked state by itself; show() then sets it from
      // the selected level.
      connect(button, &Button::clicked, this, [this, id] { Q_EMIT levelChosen(id); });
      m_levelButtons.append(button);
      row->addWidget(button);
    }
    row->addStretch(1);
    main->addLayout(row);
  }
  main->addStretch(1);
  // The columns share the width 3 to 2: of 500 pixels, 300 go to the level side and 200 to the
  // mode side, as far as their minimum sizes allow.
  columns->addLayout(main, 3);

  auto* side = new QVBoxLayout();
  side->setSpacing(shell::ui::kSpace3);
  side->addWidget(
      shell::ui::wrappedLabel(QStringLiteral("Mode"), palette, shell::ui::kStrongText, this));
  side->addWidget(m_mode);
  side->addWidget(m_modeHint);
  m_letsGo->setIconName(QStringLiteral("arrow-right"));
  side->addWidget(m_letsGo);
  // Added empty; the owner fills it later through soundSlot().
  side->addLayout(m_soundSlot);
  auto* challengeBox = new QVBoxLayout();
  challengeBox->setSpacing(shell::ui::kSpace2);
  auto* challengeHead = new QHBoxLayout();
  challengeHead->addWidget(
      shell::ui::lineIconLabel(palette, QStringLiteral("zap"), ColourRole::Primary, 16, this));
  challengeHead->addWidget(
      shell::ui::wrappedLabel(QStringLiteral("Challenge"), palette, shell::ui::kStrongText, this),
      1);
  challengeBox->addLayout(challengeHead);
  challengeBox->addWidget(shell::ui::wrappedLabel(
      QStringLiteral("Endless random practice. Keep typing as long as you like."), palette,
      shell::ui::kHintText, this));
  m_startChallenge->setIconName(QStringLiteral("zap"));
  challengeBox->addWidget(m_startChallenge);
  side->addSpacing(shell::ui::kSpace3);
  side->addLayout(challengeBox);
  side->addStretch(1);
  columns->addLayout(side, 2);

  // Runs when the value changes by a user's choice; show() blocks this signal, so loading a saved
  // mode does not come back out as modeChosen.
  connect(m_mode, &shell::ui::RadioGroup::valueChanged, this, [this](const QString& value) {
    const CatchMode mode = value == kChallenge ? CatchMode::Challenge : CatchMode::Practice;
    m_modeHint->setText(catchModeHint(mode));
    Q_EMIT modeChosen(mode);
  });
  connect(m_letsGo, &Button::clicked, this, &CatchLevelIntro::letsGo);
  connect(m_startChallenge, &Button::clicked, this, &CatchLevelIntro::startChallenge);
}

// Finds a button by its text, so a level's button must carry its bare number at all times. An id
// without a button gives null.
Button* CatchLevelIntro::levelButton(int id) const {
  for (Button* button : m_levelButtons)
    if (button->text() == QString::number(id)) return button;
  return nullptr;
}

QString CatchLevelIntro::noteText() const {
  return m_note->text();
}

// Having this name, it hides QWidget::show() for callers holding a CatchLevelIntro; they make the
// widget visible with setVisible(true). Until the first call the title is empty and the level
// buttons carry no locks.
void CatchLevelIntro::show(const CatchLevel& level, const CatchPool& pool, const CatchSave& save,
                           const keyboard::KeyboardLayout& layout) {
  m_newSkill->setVisible(showsNewSkill(level, save));
  m_eyebrow->setText(QStringLiteral("Level %1").arg(level.id));
  m_titleText = level.name;
  m_note->setText(catchLevelNote(level, pool.fallback));
  showSample(level, pool, layout);
  for (const CatchLevel& each : catchLevels()) {
    Button* button = levelButton(each.id);
    const bool locked = !save.isLevelUnlocked(each.id);
    button->setEnabled(!locked);
    // The number stays the text even under a lock, since levelButton() searches by it.
    button->setText(QString::number(each.id));
    button->setIconName(locked ? QStringLiteral("lock") : QString());
    button->setMetrics(locked ? shell::ui::kIconButton : shell::ui::kStandardButton);
    // Sets every button, not just the chosen one, so the earlier selection is cleared in the same
    // pass.
    button->setChecked(each.id == level.id);
    // A level without stars in the save is named as having 0.
    button->setAccessibleName(
        catchLevelButtonName(each, locked, save.starsFor(each.id).value_or(0)));
  }
  const QString mode = save.mode == CatchMode::Challenge ? kChallenge : kPractice;
  // Blocks the group's signals until the method ends. The handler that would have set the hint is
  // silenced too, so the hint is written by hand below.
  const QSignalBlocker quiet(m_mode);
  m_mode->setValue(mode);
  m_modeHint->setText(catchModeHint(save.mode));
}

void CatchLevelIntro::showSample(const CatchLevel& level, const CatchPool& pool,
                                 const keyboard::KeyboardLayout& layout) {
  const CatchLevelSample sample = catchLevelSample(level, pool.texts);
  m_sampleHeading->setText(sample.heading);
  QLayout* flow = m_sample->layout();
  // Taking an item out of a layout hands it to the caller, and deleting the item does not delete
  // its widget, so both go here. Without this the old sample would stay beside the new one.
  while (QLayoutItem* item = flow->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const QString& text : sample.shown) {
    // Words appear as plain text; the letters of other levels are drawn as key caps.
    if (level.kind == CatchLevelKind::Words) {
      flow->addWidget(shell::ui::wrappedLabel(text, m_palette, shell::ui::kStrongText, m_sample));
      continue;
    }
    auto* cap = new keyboard::ui::KeyCap(m_palette, keyboard::keyLabel(text, layout), m_sample);
    const auto target = keyboard::targetForCharacter(text, layout);
    // A character for which the layout has no target still gets a cap, just without a finger.
    cap->setFinger(target ? std::optional(target->finger) : std::nullopt);
    cap->setTone(keyboard::ui::KeyCapTone::Lit);
    flow->addWidget(cap);
  }
  // Only a sample that was cut short gets the closing text; with 0 left over nothing is added.
  if (sample.more > 0)
    flow->addWidget(shell::ui::wrappedLabel(moreKeysText(sample.more), m_palette,
                                            shell::ui::kHintText, m_sample));
}

}  // namespace keystrel::games::ui
