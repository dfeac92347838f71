/*
 * Shows the end of a round in one reusable panel, either for a level or for a challenge.
 * showLevelResult() and showChallengeResult() fill the same widgets, so each first empties the
 * badges and tiles and then sets every text, visibility and button look that the other may have
 * changed. The buttons only pass their clicks on as signals. The stars and the title are kept up
 * to date here but are not part of the column; stars() hands out the widget.
 */
#include "games/ui/catch_result_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "course/ui/star_rating.h"
#include "games/catch_screen_texts.h"
#include "games/challenge_settings.h"
#include "games/ui/result_tile.h"
#include "shell/ui/controls/badge.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/palette.h"
#include "typing/formatters.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::Button;

// Tiles fill a row from the left before the next begins.
constexpr int kTilesPerRow = 3;
const QString kLevelZeroNote = QStringLiteral(
    "One star opens the next level. Slow down and let the guide show you the "
    "finger first.");

}  // namespace

// The widgets are children of this view or of its two containers, so Qt deletes them with it.
// Texts left empty here are set by the show methods, one of which has to run before the panel says
// anything useful.
CatchResultView::CatchResultView(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_stars(new course::ui::StarRating(palette, 0, course::ui::kStarRatingLg, this))
    , m_text(shell::ui::wrappedLabel(QString(), palette, shell::ui::kMutedText, this))
    , m_badgesHeading(shell::ui::wrappedLabel(QStringLiteral("Personal bests"), palette,
                                              shell::ui::kHintText, this))
    , m_badges(new QWidget(this))
    , m_tiles(new QWidget(this))
    , m_tileGrid(new QGridLayout(m_tiles))
    , m_note(shell::ui::wrappedLabel(QString(), palette, shell::ui::kHintText, this))
    , m_again(
          new Button(palette, QString(), shell::ui::kPrimaryButton, shell::ui::kLargeButton, this))
    , m_next(new Button(palette, QString(), shell::ui::kOutlineButton, shell::ui::kStandardButton,
                        this))
    , m_back(new Button(palette, QStringLiteral("Back to Play"), shell::ui::kGhostButton,
                        shell::ui::kStandardButton, this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);
  column->addWidget(m_text);
  column->addWidget(m_badgesHeading);
  // The layout attaches itself to m_badges, and addBadge() and clearPile() reach it again through
  // m_badges->layout().
  new shell::ui::FlowLayout(m_badges, shell::ui::kSpace2, shell::ui::kSpace2);
  column->addWidget(m_badges);
  m_tileGrid->setContentsMargins(0, 0, 0, 0);
  m_tileGrid->setSpacing(shell::ui::kSpace2);
  column->addWidget(m_tiles);
  column->addWidget(m_note);
  m_again->setIconName(QStringLiteral("rotate-ccw"));
  column->addWidget(m_again);
  auto* row = new QHBoxLayout();
  row->addWidget(m_next);
  row->addWidget(m_back);
  column->addLayout(row);
  connect(m_again, &Button::clicked, this, &CatchResultView::again);
  connect(m_next, &Button::clicked, this, &CatchResultView::next);
  connect(m_back, &Button::clicked, this, &CatchResultView::backToPlay);
}

QWidget* CatchResultView::stars() const {
  return m_stars;
}

QString CatchResultView::text() const {
  return m_text->text();
}

QStringList CatchResultView::tileTexts() const {
  return m_tileTexts;
}

// Empties both layouts so that a second result does not pile up on the first. Clearing m_tileTexts
// matters as much, because its length decides where addTile() puts the next tile.
void CatchResultView::clearPile() {
  for (QLayout* layout : {m_badges->layout(), static_cast<QLayout*>(m_tileGrid)}) {
    // takeAt() hands the item over to the caller, and it returns null once the layout is empty.
    // The widget goes first, as it can be reached only through the item.
    while (QLayoutItem* item = layout->takeAt(0)) {
      delete item->widget();
      delete item;
    }
  }
  m_tileTexts.clear();
}

// The number of texts so far is the new tile's index, so the text is appended after the tile is
// placed. The fifth tile has index 4 and lands in row 1, column 1, counting from 0.
void CatchResultView::addTile(const QString& label, const QString& value) {
  auto* tile = new ResultTileCard(m_palette, {label, value}, m_tiles);
  const int index = static_cast<int>(m_tileTexts.size());
  m_tileGrid->addWidget(tile, index / kTilesPerRow, index % kTilesPerRow);
  m_tileTexts.append(label + QLatin1Char(' ') + value);
}

void CatchResultView::addBadge(const QString& text) {
  m_badges->layout()->addWidget(new shell::ui::Badge(m_palette, text, QStringLiteral("trophy"),
                                                     shell::ui::kSuccessBadge, m_badges));
}

// hasNext and nextOpen are separate: with no next level the button is hidden, while a next level
// that is not open yet still shows, disabled and in the fainter look.
void CatchResultView::showLevelResult(const CatchLevelResult& result, int roundLength, bool hasNext,
                                      bool nextOpen) {
  clearPile();
  const bool words = result.kind == CatchLevelKind::Words;
  const ResultWords said = catchLevelResultWords(result.stars, result.kind);
  m_stars->setStars(result.stars);
  m_titleText = said.title;
  m_text->setText(said.text);
  // A level can bring at most one badge here, so the heading stays hidden; a challenge shown
  // earlier may have left it visible.
  m_badgesHeading->hide();
  if (result.newBest) addBadge(catchPersonalBestLabel(PersonalBest::Score));
  m_badges->setVisible(result.newBest);
  addTile(QStringLiteral("Score"), QString::number(result.stats.score));
  addTile(QStringLiteral("Accuracy"), core::formatOneDecimal(result.accuracy) + QLatin1Char('%'));
  addTile(QStringLiteral("Best streak"), QString::number(result.stats.bestStreak));
  // Reads as caught out of the round's length, such as 17/20.
  addTile(words ? QStringLiteral("Words caught") : QStringLiteral("Caught"),
          QStringLiteral("%1/%2").arg(result.stats.caught).arg(roundLength));
  m_note->setText(kLevelZeroNote);
  // The note is for a result without stars; setText() alone would show it every time.
  m_note->setVisible(result.stars == 0);
  m_again->setText(QStringLiteral("Play again"));
  m_next->setVisible(hasNext);
  m_next->setText(words ? QStringLiteral("Continue") : QStringLiteral("Next level"));
  m_next->setIconName(QStringLiteral("arrow-right"));
  m_next->setEnabled(nextOpen);
  m_next->setLook(nextOpen ? shell::ui::kOutlineButton : shell::ui::kGhostButton);
}

// Unlike a level, a challenge can bring several personal bests, with one badge for each, and the
// heading and badges appear only if there is at least one.
void CatchResultView::showChallengeResult(const CatchChallengeResult& result) {
  clearPile();
  const ResultWords said =
      catchChallengeResultWords(result.stars, isEndless(result.settings), result.elapsedMs);
  m_stars->setStars(result.stars);
  m_titleText = said.title;
  m_text->setText(said.text);
  for (const PersonalBest best : result.newBests)
    addBadge(catchPersonalBestLabel(best));
  m_badgesHeading->setVisible(!result.newBests.isEmpty());
  m_badges->setVisible(!result.newBests.isEmpty());
  // Decides both the label and the count of the fourth tile: single targets caught for letters,
  // whole words caught otherwise.
  const bool letters = result.settings.type == ChallengeType::Letters;
  addTile(QStringLiteral("Score"), QString::number(result.stats.score));
  addTile(QStringLiteral("Accuracy"), core::formatOneDecimal(result.accuracy) + QLatin1Char('%'));
  addTile(QStringLiteral("Best streak"), QString::number(result.stats.bestStreak));
  addTile(letters ? QStringLiteral("Targets") : QStringLiteral("Words"),
          QString::number(letters ? result.stats.caught : result.stats.wordsCaught));
  addTile(QStringLiteral("Time"),
          typing::formatClock(static_cast<double>(result.elapsedMs) / 1000.0));
  // Speed is optional. When present it is the sixth tile and completes the second row; without it
  // that row ends after two.
  if (result.wpm) addTile(QStringLiteral("Speed"), QStringLiteral("%1 wpm").arg(*result.wpm));
  // Empty when there is no difficulty change to report, and then the note is cleared and hidden.
  const auto moved = difficultyMovedText(result.startDifficulty, result.endDifficulty);
  m_note->setText(moved.value_or(QString()));
  m_note->setVisible(moved.has_value());
  m_again->setText(QStringLiteral("Try again"));
  // Set in full, since a level result may have hidden or disabled this button, given it an arrow
  // or made it fainter.
  m_next->setVisible(true);
  m_next->setEnabled(true);
  m_next->setText(QStringLiteral("Change challenge"));
  m_next->setIconName(QString());
  m_next->setLook(shell::ui::kOutlineButton);
}

}  // namespace keystrel::games::ui
