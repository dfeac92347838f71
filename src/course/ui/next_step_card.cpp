/*
 * Offers the learner one lesson to go on with: its texts, facts and buttons on the left, a
 * keyboard with its keys lit beside them. The constructor builds all of it empty, and setPanel()
 * fills it, as often as the record or the layout changes. Most widgets are kept and given new
 * values; only the fact chips are made anew. The lesson's id is kept as well, for the button that
 * opens it.
 */
#include "course/ui/next_step_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "course/learn_texts.h"
#include "course/ui/course_labels.h"
#include "course/ui/course_marker_strip.h"
#include "course/ui/learn_text_styles.h"
#include "course/ui/lesson_number_tile.h"
#include "course/ui/star_rating.h"
#include "course/ui/step_button.h"
#include "keyboard/key_state.h"
#include "keyboard/keyboard_layouts.h"
#include "keyboard/ui/keyboard_column.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kFactLabel{12.0, QFont::Medium, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kFactValue{14.0, QFont::Medium, ColourRole::Foreground};

// Makes one fact into a chip that screen readers meet as a single phrase: "Label: value", or the
// value alone when there is no label.
QWidget* factChip(const shell::ui::Palette& palette, const LessonFact& fact) {
  auto* chip = new shell::ui::AccessiblePhrase;
  chip->setAccessibleName(fact.label.isEmpty() ? fact.value
                                               : fact.label + QStringLiteral(": ") + fact.value);
  auto* row = new QHBoxLayout(chip);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace1_5);
  if (!fact.label.isEmpty()) {
    auto* label = new QLabel(fact.label, chip);
    shell::ui::applyTextStyle(label, palette, kFactLabel);
    row->addWidget(label);
  }
  // Stars are drawn in place of the value text, but the accessible name above still says the value
  // in words.
  if (fact.stars) {
    row->addWidget(new StarRating(palette, *fact.stars, kStarRatingSm, chip));
  } else {
    auto* value = new QLabel(fact.value, chip);
    shell::ui::applyTextStyle(value, palette, kFactValue);
    row->addWidget(value);
  }
  return chip;
}

}  // namespace

NextStepCard::NextStepCard(shell::ui::AppContext& context, QWidget* parent)
    : CardWidget(context.palette, shell::ui::kRadiusExtraLarge, parent), m_context(context) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                          shell::ui::kSpace6);
  row->setSpacing(shell::ui::kSpace6);
  // Only the text column has a stretch factor, so spare width goes to the text and not to the
  // keyboard.
  row->addWidget(buildTextColumn(), 1);
  m_keyboardColumn = new keyboard::ui::KeyboardColumn(
      context.palette, context.motion, QStringLiteral("Keyboard with this lesson's keys lit"),
      QStringLiteral(
          "The keys this lesson is about, in the colour of the finger that presses each one."),
      this);
  row->addWidget(m_keyboardColumn, 0, Qt::AlignTop);
}

// Creates the widgets that setPanel() and the getters use without checking for null, so it has to
// run in the constructor. Texts that depend on the lesson start out empty.
QWidget* NextStepCard::buildTextColumn() {
  const shell::ui::Palette& palette = m_context.palette;
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);

  m_eyebrow = new QLabel(box);
  shell::ui::applyTextStyle(m_eyebrow, palette, kEyebrowText);
  column->addWidget(m_eyebrow);

  auto* head = new QHBoxLayout;
  head->setSpacing(shell::ui::kSpace3);
  m_number = new LessonNumberTile(palette, box);
  head->addWidget(m_number, 0, Qt::AlignTop);
  m_title = new shell::ui::HeadingLabel(QString(), shell::ui::HeadingLabel::kSectionLevel, box);
  m_title->setWordWrap(true);
  shell::ui::applyTextStyle(m_title, palette, kPanelTitleText);
  head->addWidget(m_title, 1, Qt::AlignVCenter);
  column->addLayout(head);

  m_line = shell::ui::wrappedLabel(QString(), palette, shell::ui::kMutedText, box);
  column->addWidget(m_line);

  m_facts = new QWidget(box);
  // Constructing the layout on m_facts installs it there, so no pointer is kept; fillFacts() gets
  // it back through m_facts->layout().
  new shell::ui::FlowLayout(m_facts, shell::ui::kSpace5, shell::ui::kSpace2);
  column->addWidget(m_facts);

  m_strip = new CourseMarkerStrip(palette, box);
  column->addSpacing(shell::ui::kSpace1);
  column->addWidget(m_strip);
  column->addSpacing(shell::ui::kSpace1);

  auto* buttons = new QWidget(box);
  auto* flow = new shell::ui::FlowLayout(buttons, shell::ui::kSpace2, shell::ui::kSpace2);
  m_step =
      new StepButton(palette, QString(), StepSymbol::Arrow, shell::ui::kPrimaryButton, buttons);
  // Connected once for the life of the card. The handler reads m_lessonId at the click, so it
  // opens the lesson from the latest setPanel() call.
  connect(m_step, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenPlace::lesson(m_lessonId)); });
  flow->addWidget(m_step);
  m_guide = new shell::ui::Button(palette, QStringLiteral("Finger guide"),
                                  shell::ui::kOutlineButton, shell::ui::kStandardButton, buttons);
  m_guide->setIconName(QStringLiteral("hand"));
  connect(m_guide, &QAbstractButton::clicked, this,
          [this] { m_context.navigation.navigate(shell::ScreenId::FingerGuide); });
  flow->addWidget(m_guide);
  column->addWidget(buttons);
  // Takes any spare height, so the contents stay together at the top when the keyboard is taller.
  column->addStretch(1);
  return box;
}

// Replaces everything that depends on the lesson. panel.lesson must not be null, as it is
// dereferenced from the first line on.
void NextStepCard::setPanel(const NextStepPanel& panel, const keyboard::KeyboardLayout& layout) {
  m_lessonId = panel.lesson->id;
  m_eyebrow->setText(panel.eyebrow);
  m_number->setNumber(panel.lesson->order);
  m_title->setText(panel.lesson->title);
  // The number tile is only drawn, so the title carries a separate name for screen readers. It is
  // set again each time because the title's text changes with the lesson.
  shell::ui::renameForScreenReaders(m_title, lessonTitleForReaders(*panel.lesson));
  m_line->setText(panel.line);
  fillFacts(panel.facts);
  m_strip->setMarkers(panel.markers, panel.markersName);
  m_step->setText(panel.buttonLabel);
  m_step->setSymbol(panel.symbol);

  keyboard::KeyHighlight highlight;
  // The lesson's keys are given as codes, so the same list serves whichever layout the keyboard
  // shows.
  highlight.highlightCodes = panel.lesson->keys;
  highlight.colorized = true;
  m_keyboardColumn->keyboard()->setKeyboardLayout(layout);
  m_keyboardColumn->keyboard()->setHighlight(highlight);
}

// The number and kind of facts vary between lessons, so the chips are replaced rather than
// updated.
void NextStepCard::fillFacts(const QList<LessonFact>& facts) {
  QLayout* flow = m_facts->layout();
  while (QLayoutItem* item = flow->takeAt(0)) {
    // Deleted at once, because a chip taken out of the layout is still a child of m_facts and
    // facts() would go on listing it.
    delete item->widget();
    delete item;
  }
  for (const LessonFact& fact : facts)
    flow->addWidget(factChip(m_context.palette, fact));
}

QString NextStepCard::eyebrow() const {
  return m_eyebrow->text();
}

QString NextStepCard::line() const {
  return m_line->text();
}

// Reads the facts back from the chips' accessible names, so a fact with stars appears here by its
// value in words.
QStringList NextStepCard::facts() const {
  QStringList facts;
  for (const auto* chip : m_facts->findChildren<shell::ui::AccessiblePhrase*>())
    facts.append(chip->accessibleName());
  return facts;
}

QWidget* NextStepCard::keyboardColumn() const {
  return m_keyboardColumn;
}

// The keyboard's place depends on the card's size, so it is settled again on each resize, with
// kLeastTextWidth passed along as the width to leave for the text.
void NextStepCard::resizeEvent(QResizeEvent* event) {
  CardWidget::resizeEvent(event);
  m_keyboardColumn->placeIn(*this, true, kLeastTextWidth);
}

}  // namespace keystrel::course::ui
