/*
 * Builds a practice category's card from top to bottom: icon with title and summary, description,
 * preview, and the "Practise" line. The category's build kind decides between a preview of key
 * caps and an example text, and the same choice supplies the end of the accessible description.
 * The labels and icons let mouse events through, so the card behaves as a single button.
 */
#include "practice/ui/drill_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "practice/card_preview.h"
#include "practice/practice_category.h"
#include "practice/ui/category_icon.h"
#include "practice/ui/key_row_preview.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"

namespace keystrel::practice::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kActionText{14.0, QFont::Medium, ColourRole::Primary};
constexpr shell::ui::TextStyle kExampleText{14.0, std::nullopt, ColourRole::Foreground};
constexpr int kArrow = 16;

// A label inside a button would otherwise take its foreground role from the button's background
// role and draw with ButtonText. Setting WindowText keeps it on the palette entry for plain text.
QLabel* passiveWrapped(const QString& text, const shell::ui::Palette& palette,
                       const shell::ui::TextStyle& style, QWidget* parent) {
  QLabel* label = shell::ui::wrappedLabel(text, palette, style, parent);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setForegroundRole(QPalette::WindowText);
  return label;
}

// The example text, cut after its second line.
QLabel* exampleLabel(const QString& text, const shell::ui::Palette& palette, QWidget* parent) {
  QLabel* label = passiveWrapped(text, palette, kExampleText, parent);
  // Two lines at a line spacing of 18 pixels give a limit of 36. The height is measured from the
  // font the label has at this moment, so the label must be styled first. Longer text is clipped
  // on screen, but the accessible description still has it in full.
  label->setMaximumHeight(DrillCard::kExampleLines * label->fontMetrics().lineSpacing());
  return label;
}

}  // namespace

DrillCard::DrillCard(const shell::ui::Palette& palette, const PracticeCategory& category,
                     const keyboard::KeyboardLayout& layout, QWidget* parent)
    : CardButton(palette, shell::ui::kRadiusLarge, parent), m_practiceId(category.id) {
  setText(category.title);
  setAccessibleName(QStringLiteral("Practise ") + category.title);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(shell::ui::kSpace5, shell::ui::kSpace5, shell::ui::kSpace5,
                             shell::ui::kSpace5);
  column->setSpacing(shell::ui::kSpace3);
  auto* head = new QHBoxLayout;
  head->setSpacing(shell::ui::kSpace3);
  head->addWidget(new CategoryIcon(palette, category.id, this));
  auto* name = new QVBoxLayout;
  name->setSpacing(shell::ui::kSpace0_5);
  name->addWidget(
      course::ui::passiveLabel(category.title, palette, course::ui::kLessonTitleText, this));
  name->addWidget(course::ui::passiveLabel(category.summary, palette, shell::ui::kHintText, this));
  head->addLayout(name, 1);
  column->addLayout(head);
  column->addWidget(passiveWrapped(category.description, palette, course::ui::kSummaryText, this));

  QString preview;
  // One of the two previews is made: a Keys card has m_keyRows and an empty m_example, and the
  // other kinds have a null m_keyRows and a filled m_example.
  if (category.build == PracticeBuild::Keys) {
    const QList<PreviewRow> rows = cardKeyRows(category, layout);
    m_keyRows = new KeyRowPreview(palette, rows, this);
    column->addWidget(m_keyRows);
    QStringList labels;
    // Within a row the left hand's labels come before the right hand's, so the spoken list follows
    // the order of the caps.
    for (const PreviewRow& row : rows)
      for (const PreviewKey& key : row.left + row.right)
        labels.append(key.label);
    preview = QStringLiteral("Keys: ") + labels.join(QStringLiteral(", "));
  } else {
    m_example = cardExample(category);
    column->addWidget(exampleLabel(m_example, palette, this));
    preview = QStringLiteral("For example: ") + m_example;
  }
  // Carries the preview as words, since the caps or the clipped example show it by sight alone.
  setAccessibleDescription(category.description + QLatin1Char(' ') + preview);

  // Takes up spare height, which keeps the "Practise" line at the bottom when the card is taller
  // than its contents.
  column->addStretch(1);
  auto* action = new QHBoxLayout;
  action->setSpacing(shell::ui::kSpace1);
  action->addWidget(
      course::ui::passiveLabel(QStringLiteral("Practise"), palette, kActionText, this));
  QLabel* arrow = shell::ui::lineIconLabel(palette, QStringLiteral("arrow-right"),
                                           ColourRole::Primary, kArrow, this);
  arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  action->addWidget(arrow);
  action->addStretch(1);
  column->addLayout(action);
}

}  // namespace keystrel::practice::ui
