/*
 * Builds the games tab in a single pass from the records given to the constructor: a chart
 * comparing how often each game was played, then one panel for each game. A panel is first made
 * with its icon and play button. If the game has been played, it is then filled with best results,
 * challenge bests and a table of recent rounds, each part only when there is something to show.
 * The constructor connects to no change signal, so newer results need a new tab.
 */
#include "progress/ui/games_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "charts/bar_chart.h"
#include "charts/chart_frame.h"
#include "core/number_format.h"
#include "course/ui/star_rating.h"
#include "games/rocket_stages.h"
#include "progress/games_tab_texts.h"
#include "progress/percent_text.h"
#include "progress/recent_round_rows.h"
#include "progress/ui/progress_panel.h"
#include "progress/ui/progress_sources.h"
#include "progress/ui/table_cells.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/data_table.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/line_icon.h"
#include "typing/formatters.h"
#include "typing/ui/stat_card.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;
using typing::ui::StatCardContent;
using typing::ui::StatTone;

constexpr int kPlayedChartHeight = 112;
constexpr int kPlayedLabelPx = 132;
constexpr double kPlayedLabelTextPx = 12;
constexpr int kChallengeIconPx = 14;
constexpr shell::ui::TextStyle kBestsHeading{14.0, QFont::DemiBold, ColourRole::Foreground};

// Draws one bar for each of the two games. No tooltip rows are set, because the value is written
// at the end of its bar.
QWidget* gamesPlayedChart(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                          const GamePlay& catchLetter, const GamePlay& rocketTyping) {
  auto* frame = new charts::ChartFrame(
      palette, motion, {{QStringLiteral("played"), QStringLiteral("Played"), shell::kChart1Role}},
      kPlayedChartHeight);
  charts::BarChartData data;
  data.labels = {kCatchLetterName, kRocketTypingName};
  // The outer list holds one series and the inner one its two values, in the order of the labels
  // above. With 12 and 5 plays this is {{12, 5}}; {{12}, {5}} would be two series of one value
  // each.
  data.series = {{timesPlayed(catchLetter), timesPlayed(rocketTyping)}};
  charts::BarChartStyle style;
  style.direction = charts::BarDirection::Rows;
  // No space is kept for a value axis, as valueAtEnd below already puts the numbers on the bars.
  style.valueAxisSize = 0;
  style.labelSize = kPlayedLabelPx;
  style.labelPx = kPlayedLabelTextPx;
  style.valueAtEnd = true;
  new charts::BarChart(*frame, std::move(data), style);
  return frame;
}

// Lays out small stat cards in columns of equal width that flow onto further rows when space is
// short. Both the best results and the challenge bests go through here, so they share size and
// spacing.
QWidget* smallCards(const shell::ui::Palette& palette,
                    const QList<std::pair<StatCardContent, StatTone>>& cards) {
  auto* row = new QWidget;
  auto* flow = new shell::ui::FlowLayout(row, shell::ui::kSpace2, shell::ui::kSpace2,
                                         shell::ui::FlowLayout::Widths::EqualColumns);
  for (const auto& [content, tone] : cards)
    flow->addWidget(
        new typing::ui::StatCard(palette, content, tone, typing::ui::StatCardSize::Small, row));
  return row;
}

// Used for both games. The unit is the word that goes with the number of sessions: Catch the
// Letter passes "session" and Rocket Typing passes "flight".
QWidget* challengeBests(const shell::ui::Palette& palette, const games::ChallengeBests& bests,
                        double sessions, const QString& unit) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(shell::ui::kSpace1_5);
  auto* title = new QLabel(QStringLiteral("Challenge bests"), box);
  shell::ui::applyTextStyle(title, palette, kBestsHeading);
  heading->addWidget(title);
  auto* count = new QLabel(challengeSessionsText(sessions, unit), box);
  shell::ui::applyTextStyle(count, palette, shell::ui::kMutedText);
  heading->addWidget(count);
  // The stretch takes up the spare width, which keeps the count right beside the title.
  heading->addStretch(1);
  column->addLayout(heading);
  column->addWidget(smallCards(
      palette,
      {{{QStringLiteral("Score"), core::formatGroupedNumber(bests.score)}, StatTone::Normal},
       {{QStringLiteral("Accuracy"), oneDecimalPercent(bests.accuracy)}, StatTone::Normal},
       {{QStringLiteral("Streak"), core::formatGroupedNumber(bests.streak)}, StatTone::Normal},
       {{QStringLiteral("Targets"), core::formatGroupedNumber(bests.targets)}, StatTone::Normal},
       {{QStringLiteral("Speed"), challengeSpeedText(bests.wpm)}, StatTone::Normal}}));
  return box;
}

// Shows a timer icon with the word "Challenge". The accessible name is set on the cell as a whole,
// so the icon needs no words of its own.
QWidget* challengeCell(const shell::ui::Palette& palette) {
  auto* cell = new shell::ui::AccessiblePhrase;
  cell->setAccessibleName(QStringLiteral("Challenge"));
  auto* row = new QHBoxLayout(cell);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace1);
  row->addWidget(shell::ui::lineIconLabel(palette, QStringLiteral("timer"), ColourRole::Primary,
                                          kChallengeIconPx, cell));
  row->addWidget(textCell(palette, QStringLiteral("Challenge")));
  row->addStretch(1);
  return cell;
}

// A place and its name, the place muted: "3 Home row".
QWidget* placeCell(const shell::ui::Palette& palette, const RecentRoundRow& row) {
  auto* cell = new shell::ui::AccessiblePhrase;
  // The place and the name are two separate labels, so the cell carries them joined as one phrase,
  // such as "3 Home row".
  cell->setAccessibleName(row.place + QLatin1Char(' ') + row.name);
  auto* line = new QHBoxLayout(cell);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(shell::ui::kSpace2);
  line->addWidget(textCell(palette, row.place, true));
  line->addWidget(textCell(palette, row.name));
  line->addStretch(1);
  return cell;
}

QWidget* starsCell(const shell::ui::Palette& palette, int stars) {
  return new course::ui::StarRating(palette, stars, course::ui::kStarRatingSm);
}

// Makes the table of recent Catch the Letter rounds, in the order of the rows given. The
// alignments, the headers and the cells of each row are three lists of six that must stay in step:
// a new column has to be added to all three at the same position.
QWidget* catchTable(const shell::ui::Palette& palette, const QList<RecentRoundRow>& rows) {
  auto* table = new shell::ui::DataTable(
      QStringLiteral("Recent Catch the Letter rounds"),
      {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft});
  table->setHeaders(
      {headerCell(palette, QStringLiteral("Date")), headerCell(palette, QStringLiteral("Level")),
       headerCell(palette, QStringLiteral("Mode")), headerCell(palette, QStringLiteral("Score")),
       headerCell(palette, QStringLiteral("Accuracy")),
       headerCell(palette, QStringLiteral("Stars"))});
  for (const RecentRoundRow& row : rows) {
    // A challenge round shows the challenge mark in the Level column in place of a level's number
    // and name.
    table->addRow({textCell(palette, typing::formatTestDate(row.date)),
                   row.challenge ? challengeCell(palette) : placeCell(palette, row),
                   textCell(palette, row.mode),
                   textCell(palette, core::formatGroupedNumber(row.score), false, true),
                   textCell(palette, oneDecimalPercent(row.accuracy)),
                   starsCell(palette, row.stars)});
  }
  return table;
}

// Makes the table of recent Rocket Typing flights. It also has six columns, but with a distance
// where the other table has a mode, so a challenge flight has to show its name inside the Flight
// column.
QWidget* rocketTable(const shell::ui::Palette& palette, const QList<RecentRoundRow>& rows) {
  auto* table = new shell::ui::DataTable(QStringLiteral("Recent Rocket Typing flights"),
                                         {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight,
                                          Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft});
  table->setHeaders({headerCell(palette, QStringLiteral("Date")),
                     headerCell(palette, QStringLiteral("Flight")),
                     headerCell(palette, QStringLiteral("Score")),
                     headerCell(palette, QStringLiteral("Accuracy")),
                     headerCell(palette, QStringLiteral("Distance")),
                     headerCell(palette, QStringLiteral("Stars"))});
  for (const RecentRoundRow& row : rows) {
    QWidget* flight;
    if (row.challenge) {
      auto* cell = new shell::ui::AccessiblePhrase;
      // The cell is made of a challenge cell and a name, and this joins them for assistive
      // technology: a row named "Sprint" would be announced as "Challenge, Sprint".
      cell->setAccessibleName(QStringLiteral("Challenge, ") + row.name);
      auto* line = new QHBoxLayout(cell);
      line->setContentsMargins(0, 0, 0, 0);
      line->setSpacing(shell::ui::kSpace2);
      line->addWidget(challengeCell(palette));
      line->addWidget(textCell(palette, row.name, true));
      line->addStretch(1);
      flight = cell;
    } else {
      // A stage flight uses the same number and name cell as the levels in the other table.
      flight = placeCell(palette, row);
    }
    table->addRow(
        {textCell(palette, typing::formatTestDate(row.date)), flight,
         textCell(palette, core::formatGroupedNumber(row.score), false, true),
         textCell(palette, oneDecimalPercent(row.accuracy)),
         textCell(palette, core::formatGroupedNumber(row.distanceKm) + QStringLiteral(" km")),
         starsCell(palette, row.stars)});
  }
  return table;
}

// Makes the frame of one game's panel: title, icon and a button that goes to the game's screen.
// The caller adds the content, and learns from emptyText() whether there is any to add.
ProgressPanel* gamePanel(shell::ui::AppContext& context, const QString& name, const QString& icon,
                         const GamePlay& play, shell::ScreenId screen) {
  auto* panel = new ProgressPanel(context.palette, name);
  panel->setIcon(icon);
  // Either sign is enough. A game with a count of 0 but one recent round still counts as played.
  const bool played = timesPlayed(play) > 0 || !play.recent.isEmpty();
  // The play button stands out as the primary one only while the game has not been played; after
  // that it is outlined, next to the results.
  auto* button = new shell::ui::Button(
      context.palette, playButtonText(play),
      played ? shell::ui::kOutlineButton : shell::ui::kPrimaryButton, shell::ui::kSmallButton);
  // The two panels can show the same words on their buttons, so the game's name is added to tell
  // them apart when they are read aloud.
  button->setAccessibleName(playButtonText(play) + QLatin1Char(' ') + name);
  // The context is captured by reference and must outlive the panel. The screen is a copy, as the
  // parameter is gone when the click comes.
  QObject::connect(button, &QAbstractButton::clicked, panel,
                   [&context, screen] { context.navigation.navigate(screen); });
  panel->setAction(button);
  // This text doubles as the signal for "not played": the constructor below fills a panel only
  // when its empty text is empty. Setting it for any other reason would hide the game's results.
  if (!played) panel->setEmptyText(notPlayedText(name));
  return panel;
}

// Stacks the parts in the order given. Adding them to the layout makes them children of the new
// box, so the caller has nothing left to delete. An empty list gives an empty box.
QWidget* column(const QList<QWidget*>& parts) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace5);
  for (QWidget* part : parts)
    layout->addWidget(part);
  return box;
}

}  // namespace

GamesTab::GamesTab(shell::ui::AppContext& context, const ProgressRecords& records, QWidget* parent)
    : QWidget(parent) {
  const shell::ui::Palette& palette = context.palette;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(shell::ui::kSpace6);

  // No summary means no chart: the whole panel is left out, and the tab starts with the first
  // game.
  if (const std::optional<QString> summary =
          gamesPlayedSummary(records.catchLetter, records.rocketTyping)) {
    auto* played = new ProgressPanel(
        palette, QStringLiteral("Games played"),
        QStringLiteral("Level rounds and Challenge sessions together, per game."));
    played->setContent(
        gamesPlayedChart(palette, context.motion, records.catchLetter, records.rocketTyping),
        *summary);
    layout->addWidget(played);
  }

  // The save is dereferenced before anything is known about past play, so the records must hold
  // one even for a game that was not played. Whether the panel is filled is decided by
  // records.catchLetter, and the figures in it come from this save.
  const games::CatchSave& catchSave = *records.catchSave;
  ProgressPanel* catchPanel = gamePanel(context, kCatchLetterName, QStringLiteral("carrot"),
                                        records.catchLetter, shell::ScreenId::CatchLetter);
  // An empty text here means that gamePanel() found the game played. Otherwise the panel keeps its
  // message and gets no content.
  if (catchPanel->emptyText().isEmpty()) {
    // The three parts are tested one by one, as each can be missing. A player with 0 totalGames
    // and 2 challenge sessions sees the challenge bests without the cards above them.
    QList<QWidget*> parts;
    if (catchSave.totalGames > 0) {
      // The cards are filled by position. In the last one the two empty braces skip two fields, so
      // that the rounds hint lands in the fifth.
      parts.append(smallCards(
          palette,
          {{{QStringLiteral("Best score"), core::formatGroupedNumber(catchSave.bestScore)},
            StatTone::Primary},
           {{QStringLiteral("Best accuracy"), oneDecimalPercent(catchSave.bestAccuracy)},
            StatTone::Normal},
           {{QStringLiteral("Best streak"), core::formatGroupedNumber(catchSave.bestStreak)},
            StatTone::Normal},
           {{QStringLiteral("Rounds played"),
             core::formatGroupedNumber(catchSave.totalGames),
             {},
             {},
             catchRoundsHint(catchSave.totalCaught, static_cast<int>(catchSave.unlockedLevel))},
            StatTone::Normal}}));
    }
    if (catchSave.challengeSessions > 0)
      parts.append(challengeBests(palette, catchSave.challengeBest, catchSave.challengeSessions,
                                  QStringLiteral("session")));
    if (!catchSave.recent.isEmpty()) parts.append(catchTable(palette, catchRoundRows(catchSave)));
    catchPanel->setContent(column(parts));
  }
  layout->addWidget(catchPanel);

  // The second game follows the same steps with its own save, and again the save must be present.
  const games::RocketSave& rocketSave = *records.rocketSave;
  ProgressPanel* rocketPanel = gamePanel(context, kRocketTypingName, QStringLiteral("rocket"),
                                         records.rocketTyping, shell::ScreenId::RocketTyping);
  if (rocketPanel->emptyText().isEmpty()) {
    QList<QWidget*> parts;
    if (rocketSave.totalGames > 0) {
      // Only the rating numbers are passed on, without the stages they belong to. The total beside
      // them comes from the list of stages in the game and not from the number of ratings in the
      // save.
      QList<int> ratings;
      for (const games::RocketStageRating& rating : rocketSave.stageRatings)
        ratings.append(rating.rating);
      // The games played card takes its count from timesPlayed(), the same source as the chart at
      // the top. The save's totalGames only decides whether these cards appear.
      parts.append(smallCards(
          palette,
          {{{QStringLiteral("Best score"), core::formatGroupedNumber(rocketSave.bestScore)},
            StatTone::Primary},
           {{QStringLiteral("Best accuracy"), oneDecimalPercent(rocketSave.bestAccuracy)},
            StatTone::Normal},
           {{QStringLiteral("Best streak"), core::formatGroupedNumber(rocketSave.bestStreak)},
            StatTone::Normal},
           {{QStringLiteral("Stages completed"),
             stagesCompletedText(ratings, static_cast<int>(games::rocketStages().size()))},
            StatTone::Normal},
           {{QStringLiteral("Games played"),
             core::formatGroupedNumber(timesPlayed(records.rocketTyping)),
             {},
             {},
             starsCollectedHint(rocketSave.totalStars)},
            StatTone::Normal}}));
    }
    if (rocketSave.challengeSessions > 0)
      parts.append(challengeBests(palette, rocketSave.challengeBest, rocketSave.challengeSessions,
                                  QStringLiteral("flight")));
    // The save's recent rounds are turned into plain rows first, so the table works with the same
    // row type as the other game.
    if (!rocketSave.recent.isEmpty())
      parts.append(rocketTable(palette, rocketRoundRows(rocketSave)));
    rocketPanel->setContent(column(parts));
  }
  // The panel is added whether or not it was filled, so a game that was not played still shows its
  // message and its play button.
  layout->addWidget(rocketPanel);
}

}  // namespace keystrel::progress::ui
