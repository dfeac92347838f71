/*
 * Builds a card that explains the course from top to bottom: why it starts where it does, a
 * numbered line for each part, the goal, the stars rule and a link to the finger guide. Everything
 * is made once in the constructor, with the lines taken from the course's own part list, so they
 * follow that list. The widgets are children of the card or of a line in it, so Qt deletes them
 * with it.
 */
#include "course/ui/course_guide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/course_parts.h"
#include "course/learn_texts.h"
#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kPartNumberText{14.0, QFont::DemiBold, ColourRole::Primary,
                                               shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kPartTitleText{14.0, QFont::Medium, ColourRole::Foreground};
// A fixed width for the number column, so that the titles start at the same left edge on each
// line.
constexpr int kNumberWidth = shell::ui::kSpace5;

// "2  One hand at a time / Lessons 3 and 4", read as one line.
QWidget* partLine(const shell::ui::Palette& palette, int number, const CoursePart& part,
                  QWidget* parent) {
  auto* line = new shell::ui::AccessiblePhrase(parent);
  const QString lessons = partLessonsLine(part);
  // Punctuation stands in for the layout, which separates the pieces only by sight: "2. One hand
  // at a time, Lessons 3 and 4".
  line->setAccessibleName(QStringLiteral("%1. %2, %3").arg(number).arg(part.title, lessons));
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace2);
  auto* figure = new QLabel(QString::number(number), line);
  figure->setFixedWidth(kNumberWidth);
  shell::ui::applyTextStyle(figure, palette, kPartNumberText);
  // Held at the top so the number sits beside the title rather than midway between the title and
  // the lessons.
  row->addWidget(figure, 0, Qt::AlignTop);
  // Created without a parent because adding it to the row below hands over its ownership; the
  // labels take the line as their parent directly.
  auto* words = new QVBoxLayout;
  words->setSpacing(0);
  words->addWidget(styledLabel(part.title, palette, kPartTitleText, line));
  words->addWidget(styledLabel(lessons, palette, shell::ui::kHintText, line));
  // The stretch gives the words the width that the fixed number column leaves over.
  row->addLayout(words, 1);
  return line;
}

}  // namespace

CourseGuide::CourseGuide(shell::ui::AppContext& context, QWidget* parent)
    : CardWidget(context.palette, shell::ui::kRadiusExtraLarge, parent)
    , m_guideLink(new shell::ui::TextLink(context.palette, QStringLiteral("Open the finger guide"),
                                          shell::ui::kTextLink, this)) {
  const shell::ui::Palette& palette = context.palette;
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                             shell::ui::kSpace6);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(shell::ui::sectionHeading(
      palette, QStringLiteral("How the course works"), this,
      shell::ui::TextStyle{16.0, QFont::DemiBold, ColourRole::Foreground}));
  column->addWidget(
      shell::ui::wrappedLabel(QStringLiteral("It starts with the home row, because that is where "
                                             "your fingers return after every reach. Then it "
                                             "builds outwards:"),
                              palette, kSummaryText, this));
  // Raised before each use, so the first part is number 1 and the rest follow in list order.
  int number = 0;
  for (const CoursePart& part : courseParts())
    column->addWidget(partLine(palette, ++number, part, this));
  column->addWidget(
      shell::ui::wrappedLabel(QStringLiteral("The goal is not to memorise where the keys are. It "
                                             "is to use the right finger without thinking about "
                                             "it."),
                              palette, kSummaryText, this));
  column->addWidget(shell::ui::wrappedLabel(starsRuleText(), palette, kSummaryText, this));
  // The context is captured by reference and must outlive the card. With the card as receiver, the
  // connection ends when the card is destroyed.
  connect(m_guideLink, &QAbstractButton::clicked, this,
          [&context] { context.navigation.navigate(shell::ScreenId::FingerGuide); });
  // The alignment keeps the link at its own width; without it the link would stretch across the
  // card and take clicks beside its text.
  column->addWidget(m_guideLink, 0, Qt::AlignLeft);
}

}  // namespace keystrel::course::ui
