/*
 * Builds the page shown after a finished test. The constructor lays everything out once from the
 * Content it is given and keeps no copy, so a new result needs a new view. The standing beside the
 * heading and the not-saved note are made only when the content calls for them, and their null
 * pointers are what standing() and showsNotSavedNote() go by. Clicks on the two buttons leave as
 * signals, so the owner decides what trying again or viewing the history means.
 */
#include "typing/ui/test_result_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/app_context.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "typing/durations.h"
#include "typing/formatters.h"
#include "typing/ui/test_length_button.h"

namespace keystrel::typing::ui {
namespace {

using shell::ColourRole;
using shell::ui::TextFamily;
using shell::ui::TextStyle;

constexpr TextStyle kSpeedFigure{48.0, QFont::Bold, ColourRole::Primary, TextFamily::Mono};
constexpr TextStyle kAccuracyFigure{48.0, QFont::Bold, ColourRole::Foreground, TextFamily::Mono};
constexpr TextStyle kRowValue{16.0, QFont::DemiBold, ColourRole::Foreground, TextFamily::Mono};

const QString kNotSaved = QStringLiteral(
    "This result was not saved: storage on this computer is not available, so this result and "
    "your history are kept only until Keystrel is closed.");

QLabel* label(const shell::ui::Palette& palette, const QString& text, const TextStyle& style,
              QWidget* parent) {
  auto* made = new QLabel(text, parent);
  shell::ui::applyTextStyle(made, palette, style);
  return made;
}

}  // namespace

// The rows are first built as layouts without a parent and join the view when the column at the
// end takes them in. The widgets are handed this view as their parent at once.
TestResultView::TestResultView(shell::ui::AppContext& context, const Content& content,
                               QWidget* parent)
    : QWidget(parent) {
  const shell::ui::Palette& palette = context.palette;
  const TestResult& result = content.result;

  auto* heading = new QHBoxLayout;
  heading->setSpacing(shell::ui::kSpace3);
  heading->addWidget(shell::ui::sectionHeading(palette, QStringLiteral("Your result"), this));
  // A personal best takes precedence over the gap to the best. With neither, m_standing stays null
  // and the heading stands alone.
  if (content.best.personalBest) {
    m_standing = new shell::ui::Badge(palette, QStringLiteral("New personal best"),
                                      QStringLiteral("trophy"), shell::ui::kSuccessBadge, this);
    heading->addWidget(m_standing);
  } else if (content.best.behindBy) {
    // The first arg fills %1 and the second %2, so a behindBy of 4 and a bestBefore of 62 read "4
    // wpm off your best of 62".
    m_standing = label(palette,
                       QStringLiteral("%1 wpm off your best of %2")
                           .arg(*content.best.behindBy)
                           .arg(content.best.bestBefore),
                       shell::ui::kMutedText, this);
    heading->addWidget(m_standing);
  }
  heading->addStretch(1);

  auto* figures = new QHBoxLayout;
  figures->setSpacing(shell::ui::kSpace12);
  const auto addFigure = [&](const QString& value, const TextStyle& style, const QString& name) {
    auto* pair = new QVBoxLayout;
    pair->setSpacing(shell::ui::kSpace0_5);
    pair->addWidget(label(palette, value, style, this));
    pair->addWidget(label(palette, name, shell::ui::kMutedText, this));
    figures->addLayout(pair);
  };
  addFigure(QString::number(result.wpm), kSpeedFigure, QStringLiteral("words per minute"));
  addFigure(core::formatOneDecimal(result.accuracy) + QLatin1Char('%'), kAccuracyFigure,
            QStringLiteral("accuracy"));
  figures->addStretch(1);

  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(shell::ui::kSpace6);
  rows->setVerticalSpacing(shell::ui::kSpace1_5);
  // The order here is the order on screen, since each entry takes the next grid row.
  const std::pair<QString, QString> entries[] = {
      {QStringLiteral("Correct"), QString::number(result.correctCharacters)},
      {QStringLiteral("Errors"), QString::number(result.incorrectCharacters)},
      {QStringLiteral("Typed"), QString::number(result.characters)},
      {QStringLiteral("Length"), shortDurationLabel(result.duration)},
      {QStringLiteral("Raw"), QString::number(content.rawWpm) + QStringLiteral(" wpm")},
  };
  int row = 0;
  for (const auto& [name, value] : entries) {
    rows->addWidget(label(palette, name, shell::ui::kMutedText, this), row, 0);
    rows->addWidget(label(palette, value, kRowValue, this), row, 1, Qt::AlignRight);
    ++row;
  }
  // The empty third column takes the spare width. Without it the right-aligned values would drift
  // away from their names as the view grows wider.
  rows->setColumnStretch(2, 1);

  m_tryAgain = new shell::ui::Button(palette, QStringLiteral("Try again"),
                                     shell::ui::kPrimaryButton, shell::ui::kStandardButton, this);
  m_history = new shell::ui::Button(palette, QStringLiteral("View history"),
                                    shell::ui::kOutlineButton, shell::ui::kStandardButton, this);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(shell::ui::kSpace3);
  buttons->addWidget(m_tryAgain);
  buttons->addWidget(m_history);
  buttons->addStretch(1);
  buttons->addWidget(new TestLengthButton(context, this));
  connect(m_tryAgain, &QAbstractButton::clicked, this, &TestResultView::tryAgain);
  connect(m_history, &QAbstractButton::clicked, this, &TestResultView::viewHistory);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace5);
  column->addLayout(heading);
  column->addLayout(figures);
  column->addLayout(rows);
  // The note is added before the buttons so that it sits between the figures and the ways on.
  if (!content.saved) {
    m_notSaved = new shell::ui::WrappedLabel(kNotSaved, this);
    shell::ui::applyTextStyle(m_notSaved, palette, shell::ui::kMutedText);
    column->addWidget(m_notSaved);
  }
  column->addLayout(buttons);
}

// m_standing is held as a plain QWidget, so its real type decides how the text is read. Both casts
// give null for a null pointer, which is how a view without a standing comes to return an empty
// string.
QString TestResultView::standing() const {
  if (const auto* badge = qobject_cast<const shell::ui::Badge*>(m_standing)) return badge->text();
  if (const auto* hint = qobject_cast<const QLabel*>(m_standing)) return hint->text();
  return {};
}

bool TestResultView::showsNotSavedNote() const {
  return m_notSaved != nullptr;
}

// Focus is set on each show, so that the keyboard can go straight on to another test.
void TestResultView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_tryAgain->setFocus(Qt::OtherFocusReason);
}

}  // namespace keystrel::typing::ui
