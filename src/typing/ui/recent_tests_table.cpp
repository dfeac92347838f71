/*
 * Fills a five-column table with one row per test, taken from the front of the list it is given.
 * The constructor does all the work: it sets the column alignments, then the headers, then adds
 * the rows, and nothing is updated afterwards. A change in the results therefore needs a new
 * table. Alignments, headers and the cells of each row must keep the same column order.
 */
#include "typing/ui/recent_tests_table.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>

#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "typing/durations.h"
#include "typing/formatters.h"

namespace keystrel::typing::ui {

namespace {

using shell::ColourRole;
using shell::ui::TextFamily;
using shell::ui::TextStyle;

constexpr TextStyle kHeaderText{12.0, QFont::Medium, ColourRole::MutedForeground};
constexpr TextStyle kDateText{14.0, std::nullopt, ColourRole::Foreground};
constexpr TextStyle kFigureText{14.0, std::nullopt, ColourRole::Foreground, TextFamily::Mono};
constexpr TextStyle kSpeedText{14.0, QFont::Bold, ColourRole::Foreground, TextFamily::Mono};
constexpr TextStyle kLengthText{14.0, std::nullopt, ColourRole::MutedForeground, TextFamily::Mono};
constexpr TextStyle kBestTag{12.0, QFont::DemiBold, ColourRole::Success};

}  // namespace

RecentTestsTable::RecentTestsTable(const shell::ui::Palette& palette,
                                   const QList<TestResult>& results, const QString& bestId,
                                   QWidget* parent)
    : DataTable(QStringLiteral("Recent tests"),
                {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight},
                parent) {
  grid()->setHorizontalSpacing(shell::ui::kSpace6);
  grid()->setVerticalSpacing(shell::ui::kSpace2_5);
  // The date column takes the spare width, which keeps the four figure columns together on the
  // right.
  grid()->setColumnStretch(0, 1);
  const auto cell = [&](const QString& text, const TextStyle& style) -> QWidget* {
    auto* label = new QLabel(text, this);
    shell::ui::applyTextStyle(label, palette, style);
    return label;
  };
  QList<QWidget*> headers;
  for (const QString& header :
       {QStringLiteral("Date"), QStringLiteral("Speed"), QStringLiteral("Accuracy"),
        QStringLiteral("Errors"), QStringLiteral("Length")})
    headers.append(cell(header, kHeaderText));
  setHeaders(headers);

  // Caps the rows without running past a short list: 40 results give 25 rows, 3 give 3. Since the
  // first ones are used, the list has to come newest first.
  const qsizetype shown = std::min<qsizetype>(results.size(), kShownRows);
  for (qsizetype i = 0; i < shown; ++i) {
    const TestResult& result = results[i];
    auto* date = new QWidget(this);
    auto* dateLine = new QHBoxLayout(date);
    dateLine->setContentsMargins(0, 0, 0, 0);
    dateLine->setSpacing(shell::ui::kSpace2);
    auto* when = new QLabel(formatTestDate(result.date), date);
    shell::ui::applyTextStyle(when, palette, kDateText);
    dateLine->addWidget(when);
    QString dateName = when->text();
    // The tag depends on the id alone. When the best test lies beyond the rows shown, no row
    // carries it.
    if (result.id == bestId) {
      auto* best = new QLabel(QStringLiteral("Best"), date);
      shell::ui::applyTextStyle(best, palette, kBestTag);
      dateLine->addWidget(best);
      dateName += QStringLiteral(", Best");
    }
    // Takes up the rest of the wide column so that the date and its tag stay side by side at the
    // left.
    dateLine->addStretch(1);
    // The cell is a plain container with no text of its own, so it is given a name that joins the
    // date and the tag, such as the date followed by ", Best".
    date->setAccessibleName(dateName);
    addRow({date, cell(QString::number(result.wpm), kSpeedText),
            cell(core::formatOneDecimal(result.accuracy) + QLatin1Char('%'), kFigureText),
            cell(QString::number(result.incorrectCharacters), kFigureText),
            cell(shortDurationLabel(result.duration), kLengthText)});
  }
}

}  // namespace keystrel::typing::ui
