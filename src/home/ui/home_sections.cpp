/*
 * Builds the simple parts of Home: a muted note, the numbered introduction and the row of summary
 * figures. The introduction and the figures are made the same way, with a helper that turns one
 * entry into a block and a grid that sets the blocks side by side in columns of equal stretch.
 * Each block also carries one sentence for screen readers, put together from the strings it shows.
 * The introduction is fixed once built, while SoFarSection remembers the figures it last showed
 * and rebuilds its grid when they change.
 */
#include "home/ui/home_sections.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "progress/ui/section_head.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::home::ui {
namespace {

using shell::ColourRole;

constexpr int kNoteCharacters = 65;

constexpr shell::ui::TextStyle kNumberText{12.0, QFont::Medium, ColourRole::MutedForeground,
                                           shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kFigureLabel{13.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kFigureValue{24.0, QFont::DemiBold, ColourRole::Foreground,
                                            shell::ui::TextFamily::Mono};

struct Thing {
  QString name;
  QString text;
};

QWidget* numberedItem(const shell::ui::Palette& palette, int number, const Thing& thing,
                      QWidget* parent) {
  auto* item = new shell::ui::AccessiblePhrase(parent);
  // The number goes in first, then the name and text together in one pass, so a percent sign and
  // digit inside the name are not taken for a placeholder. Number 1 with the name Learn reads as
  // "1. Learn. " and then the text.
  item->setAccessibleName(QStringLiteral("%1. %2. %3").arg(number).arg(thing.name, thing.text));
  auto* row = new QHBoxLayout(item);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  auto* digit = new QLabel(QString::number(number), item);
  shell::ui::applyTextStyle(digit, palette, kNumberText);
  row->addWidget(digit, 0, Qt::AlignTop);
  QLabel* words = shell::ui::wrappedLabel(QString(), palette, shell::ui::kMutedText, item);
  // The label parses its text as HTML, so both strings are escaped before they go in; a bare < or
  // & would otherwise be read as markup.
  words->setTextFormat(Qt::RichText);
  words->setText(QStringLiteral("<b style=\"font-weight:600\">%1.</b> %2")
                     .arg(thing.name.toHtmlEscaped(), thing.text.toHtmlEscaped()));
  row->addWidget(words, 1);
  return item;
}

// The spoken sentence is "label: value", with ", hint" added only when there is one: label Speed,
// value 42 and hint best 50 read as "Speed: 42, best 50". An empty hint gets no label either, so
// it leaves no gap under the value.
QWidget* figureBlock(const shell::ui::Palette& palette, const SummaryFigure& figure,
                     QWidget* parent) {
  auto* block = new shell::ui::AccessiblePhrase(parent);
  QString read = figure.label + QStringLiteral(": ") + figure.value;
  if (!figure.hint.isEmpty()) read += QStringLiteral(", ") + figure.hint;
  block->setAccessibleName(read);
  auto* column = new QVBoxLayout(block);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace1);
  column->addWidget(shell::ui::wrappedLabel(figure.label, palette, kFigureLabel, block));
  auto* value = new QLabel(figure.value, block);
  shell::ui::applyTextStyle(value, palette, kFigureValue);
  column->addWidget(value);
  if (!figure.hint.isEmpty())
    column->addWidget(shell::ui::wrappedLabel(figure.hint, palette, shell::ui::kHintText, block));
  // Takes up spare height, so the texts stay together at the top of the block.
  column->addStretch(1);
  return block;
}

}  // namespace

// The limit is worked out once from the label's own font: an average character 7 pixels wide gives
// 7 * 65 = 455 pixels. It is only a maximum, so a narrower parent still wraps the text sooner.
QLabel* noteLabel(const QString& text, const shell::ui::Palette& palette, QWidget* parent) {
  QLabel* label = shell::ui::wrappedLabel(text, palette, shell::ui::kMutedText, parent);
  label->setMaximumWidth(label->fontMetrics().averageCharWidth() * kNoteCharacters);
  return label;
}

QWidget* howItWorksSection(const shell::ui::Palette& palette, QWidget* parent) {
  auto* section = new QWidget(parent);
  section->setObjectName(QStringLiteral("howItWorks"));
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace4);
  column->addWidget(new progress::ui::SectionHead(
      palette, QStringLiteral("How it works"),
      QStringLiteral("Three things, in any order. Accuracy comes first, and speed follows it."),
      nullptr, section));
  const QList<Thing> things{
      {QStringLiteral("Learn"),
       QStringLiteral("Short lessons that add a few keys at a time, with the right finger shown "
                      "for every key.")},
      {QStringLiteral("Practice"),
       QStringLiteral("Drills for any row or hand, and for the keys you get wrong.")},
      {QStringLiteral("Test"),
       QStringLiteral("A timed test of your speed and accuracy, whenever you want one.")},
  };
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(shell::ui::kSpace6);
  grid->setVerticalSpacing(shell::ui::kSpace3);
  for (int i = 0; i < things.size(); ++i) {
    grid->addWidget(numberedItem(palette, i + 1, things.at(i), section), 0, i, Qt::AlignTop);
    grid->setColumnStretch(i, 1);
  }
  column->addLayout(grid);
  return section;
}

SoFarSection::SoFarSection(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_link(new shell::ui::TextLink(palette, QStringLiteral("All of your progress")))
    , m_grid(new QGridLayout) {
  setObjectName(QStringLiteral("soFar"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace4);
  column->addWidget(
      new progress::ui::SectionHead(palette, QStringLiteral("So far"), QString(), m_link, this));
  m_grid->setHorizontalSpacing(shell::ui::kSpace6);
  // The grid is made without a parent; adding it to the column hands it to this widget.
  column->addLayout(m_grid);
}

// Equal figures return at once, so a refresh that changes nothing keeps the blocks already on
// screen. Otherwise the whole row is replaced.
void SoFarSection::setFigures(const QList<SummaryFigure>& figures) {
  if (figures == m_figures) return;
  m_figures = figures;
  // Taking an item out of the grid does not remove its block, which is still a child of this
  // section and would stay visible. Both are deleted, the widget first because it is reached
  // through the item.
  while (QLayoutItem* item = m_grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (int i = 0; i < figures.size(); ++i) {
    m_grid->addWidget(figureBlock(m_palette, figures.at(i), this), 0, i, Qt::AlignTop);
    m_grid->setColumnStretch(i, 1);
  }
}

}  // namespace keystrel::home::ui
