/*
 * Lays out a tab about the course, all of it in the constructor: a card for the lesson to go on
 * with, a row of figures, a panel of lesson scores and a panel of weak keys. Helper functions
 * first turn the records into an overview, score rows and keys, and the widgets are then filled
 * from those, so later changes to the records do not reach a tab already built. Buttons and links
 * that lead to a lesson go through openLesson, while the Practise button navigates by itself. The
 * two panels are filled separately and set side by side at the end.
 */
#include "progress/ui/learning_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "course/lesson.h"
#include "course/ui/lessons_bar.h"
#include "course/ui/side_by_side.h"
#include "course/ui/star_rating.h"
#include "keyboard/ui/key_cap.h"
#include "progress/learning_overview.h"
#include "progress/ui/progress_panel.h"
#include "progress/ui/progress_sources.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/flow_layout.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "typing/ui/stat_card.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr int kSideBySideWidth = 760;
// Used twice: as the width of the painted stripe and as extra left margin in the tile's row, so
// changing it here moves the tile's contents along with it.
constexpr int kStripePx = 3;
constexpr shell::ui::TextStyle kStageText{12.0, QFont::DemiBold, ColourRole::Primary};
constexpr shell::ui::TextStyle kLessonHeading{22.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextStyle kLinesText{14.0, std::nullopt, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kNumberText{13.0, std::nullopt, ColourRole::MutedForeground,
                                           shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kScoreText{13.0, QFont::Medium, ColourRole::Foreground,
                                          shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kTileAccuracy{14.0, QFont::DemiBold, ColourRole::Foreground,
                                             shell::ui::TextFamily::Mono};
constexpr shell::ui::TextLinkStyle kLessonLink{{13.0, QFont::Medium, ColourRole::Foreground}};
constexpr shell::ui::TextLinkStyle kRevisitLink{{12.0, QFont::Medium, ColourRole::Primary}};

QLabel* label(const shell::ui::Palette& palette, const QString& text,
              const shell::ui::TextStyle& style, QWidget* parent) {
  auto* widget = new QLabel(text, parent);
  shell::ui::applyTextStyle(widget, palette, style);
  return widget;
}

// A null lesson makes the click do nothing, so callers can connect a button without checking the
// pointer first. Only the lesson's id travels with the navigation.
void openLesson(shell::ui::AppContext& context, const course::Lesson* lesson) {
  if (lesson) context.navigation.navigate(shell::ScreenPlace::lesson(lesson->id));
}

// A weak key's tile, marked at its left edge in the finger's colour.
class RevisitTile : public shell::ui::AccessiblePhrase {
 public:
  // The palette is held by reference and asked for its colours on each paint, so a theme change
  // needs no more than a repaint, and the palette must outlive the tile.
  RevisitTile(const shell::ui::Palette& palette, std::optional<keyboard::Finger> finger)
      : m_palette(palette), m_finger(finger) {
    shell::ui::repaintOnThemeChange(this, palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    shell::ui::paintCard(painter, rect(), m_palette, shell::ui::kRadiusLarge);
    // The stripe is drawn over the card and stops one pixel short at the top and bottom: in a tile
    // 40 pixels high it covers rows 1 to 38. A key without a finger gets the border colour
    // instead.
    painter.fillRect(QRect(0, 0, kStripePx, height()).adjusted(0, 1, 0, -1),
                     m_finger ? m_palette.color(*m_finger) : m_palette.color(ColourRole::Border));
  }

 private:
  const shell::ui::Palette& m_palette;
  std::optional<keyboard::Finger> m_finger;
};

}  // namespace

// The click handlers keep a reference to context, so it must outlive the tab. None of them
// captures records, which is read only while the constructor runs.
LearningTab::LearningTab(shell::ui::AppContext& context, const ProgressRecords& records,
                         QWidget* parent)
    : QWidget(parent) {
  const shell::ui::Palette& palette = context.palette;
  // Both layout and learning are dereferenced without a check, so the caller must have set them
  // before building the tab.
  const keyboard::KeyboardLayout& layout = *records.layout;
  const LearningOverview overview = learningOverview(*records.learning, layout);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace6);

  auto* next = new shell::ui::CardWidget(palette, shell::ui::kRadiusExtraLarge, this);
  auto* nextColumn = new QVBoxLayout(next);
  nextColumn->setContentsMargins(shell::ui::kSpace6, shell::ui::kSpace6, shell::ui::kSpace6,
                                 shell::ui::kSpace6);
  nextColumn->setSpacing(shell::ui::kSpace3);
  nextColumn->addWidget(label(palette, overview.stageLabel, kStageText, next));
  auto* heading = shell::ui::sectionHeading(palette, overview.heading, next, kLessonHeading);
  heading->setWordWrap(true);
  nextColumn->addWidget(heading);
  // A finished course changes two things in this card: the current lesson's summary is left out,
  // and the action becomes an outline button instead of a primary one.
  const bool finished = overview.stage == CourseStage::Finished;
  // The pointer test matters as well as the stage, because the summary is read through
  // overview.current.
  if (!finished && overview.current)
    nextColumn->addWidget(
        shell::ui::wrappedLabel(overview.current->summary, palette, shell::ui::kMutedText, next));
  // The label is rich text, so the line is escaped to keep any < or & in it from being read as
  // markup. The last % is literal: a percent of 40 shows as "40%".
  auto* lines = new QLabel(QStringLiteral("<b>%1</b> &nbsp;%2%")
                               .arg(overview.lessonsLine.toHtmlEscaped())
                               .arg(overview.percent),
                           next);
  lines->setTextFormat(Qt::RichText);
  shell::ui::applyTextStyle(lines, palette, kLinesText);
  nextColumn->addWidget(lines);
  auto* bar = new course::ui::LessonsBar(palette, next);
  bar->setLessons(overview.completed, overview.total);
  nextColumn->addWidget(bar);
  auto* action =
      new shell::ui::Button(palette, overview.actionText,
                            finished ? shell::ui::kOutlineButton : shell::ui::kPrimaryButton,
                            shell::ui::kLargeButton, next);
  // The pointer is copied out because overview is a local and is gone by the time of a click. The
  // lesson it points to must still exist then.
  const course::Lesson* actionLesson = overview.actionLesson;
  connect(action, &QAbstractButton::clicked, this,
          [&context, actionLesson] { openLesson(context, actionLesson); });
  nextColumn->addWidget(action, 0, Qt::AlignLeft);
  column->addWidget(next);

  auto* cards = new QWidget(this);
  auto* flow = new shell::ui::FlowLayout(cards, shell::ui::kSpace3, shell::ui::kSpace3,
                                         shell::ui::FlowLayout::Widths::EqualColumns);
  // Captures locals by reference, which holds because it is called only inside this constructor.
  // The tone defaults to Normal, and only the stars card passes another one.
  const auto card = [&](const typing::ui::StatCardContent& content,
                        typing::ui::StatTone tone = typing::ui::StatTone::Normal) {
    flow->addWidget(
        new typing::ui::StatCard(palette, content, tone, typing::ui::StatCardSize::Regular, cards));
  };
  card({QStringLiteral("Lessons completed"),
        QString::number(overview.completed),
        {},
        {},
        QStringLiteral("of %1").arg(overview.total)});
  card({QStringLiteral("Stars earned"),
        QString::number(overview.starsEarned),
        {},
        {},
        QStringLiteral("of %1").arg(overview.starsPossible)},
       typing::ui::StatTone::Primary);
  card({QStringLiteral("Course complete"), QStringLiteral("%1%").arg(overview.percent)});
  card({QStringLiteral("Current lesson"), overview.currentValue, {}, {}, overview.currentHint});
  column->addWidget(cards);

  auto* scores = new ProgressPanel(
      palette, QStringLiteral("Lesson scores"),
      QStringLiteral("Your best accuracy on each lesson. Stars come from accuracy, never speed."));
  const QList<LessonScoreRow> rows = lessonScoreRows(*records.learning, layout);
  // With no rows the panel gets an explaining text in place of a grid, so the line about remaining
  // lessons is left out too.
  if (rows.isEmpty()) {
    scores->setEmptyText(
        QStringLiteral("Finish your first lesson and its score and stars appear here."));
  } else {
    auto* body = new QWidget;
    auto* list = new QGridLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setHorizontalSpacing(shell::ui::kSpace3);
    list->setVerticalSpacing(shell::ui::kSpace2);
    // The title column takes all spare width, which keeps the accuracy and the stars together at
    // the right edge however short the titles are.
    list->setColumnStretch(1, 1);
    // Counts grid rows and is used again after the loop: with five scores they fill rows 0 to 4,
    // and the line about remaining lessons goes in row 5.
    int at = 0;
    for (const LessonScoreRow& row : rows) {
      list->addWidget(label(palette, row.number, kNumberText, body), at, 0);
      auto* link = new shell::ui::TextLink(palette, row.lesson->title, kLessonLink, body);
      // Copied for the handler because row refers into rows, a local list that ends with the
      // constructor; capturing row by reference would dangle.
      const course::Lesson* lesson = row.lesson;
      connect(link, &QAbstractButton::clicked, this,
              [&context, lesson] { openLesson(context, lesson); });
      list->addWidget(link, at, 1, Qt::AlignLeft);
      list->addWidget(label(palette, row.accuracy, kScoreText, body), at, 2, Qt::AlignRight);
      list->addWidget(
          new course::ui::StarRating(palette, row.stars, course::ui::kStarRatingSm, body), at, 3);
      ++at;
    }
    // An empty optional adds no line. Otherwise the text spans all four columns, so its length
    // does not widen the narrow number column.
    if (const std::optional<QString> remaining = remainingLessonsText(overview))
      list->addWidget(label(palette, *remaining, shell::ui::kHintText, body), at, 0, 1, 4);
    scores->setContent(body);
  }

  auto* revisit =
      new ProgressPanel(palette, QStringLiteral("Keys to revisit"),
                        QStringLiteral("Weak keys, each linked to the lesson that teaches it."));
  const QList<RevisitKey> keys = keysToRevisit(records.weakKeys, layout);
  if (keys.isEmpty()) {
    revisit->setEmptyText(QStringLiteral(
        "No weak keys yet. Keep going and any key that trips you up will show here."));
  } else {
    // Made only when there are keys to revisit, so an empty panel offers no practice button. It
    // opens the weak keys screen as a whole, not one key.
    auto* practise = new shell::ui::Button(palette, QStringLiteral("Practise"),
                                           shell::ui::kOutlineButton, shell::ui::kSmallButton);
    connect(practise, &QAbstractButton::clicked, this,
            [&context] { context.navigation.navigate(shell::ScreenId::WeakKeys); });
    revisit->setAction(practise);
    auto* grid = new QWidget;
    auto* tiles = new shell::ui::FlowLayout(grid, shell::ui::kSpace2, shell::ui::kSpace2,
                                            shell::ui::FlowLayout::Widths::EqualColumns);
    for (const RevisitKey& key : keys) {
      auto* tile = new RevisitTile(palette, key.tile.finger);
      // Gives the tile one name that joins the key and its accuracy. The two-argument arg fills
      // both places in a single pass, so a percent sign inside the label cannot be taken for a
      // placeholder.
      tile->setAccessibleName(
          QStringLiteral("%1, %2 accurate").arg(key.tile.label, key.tile.accuracy));
      auto* tileRow = new QHBoxLayout(tile);
      // The left margin adds the stripe's width to the normal space, so the key cap sits as far
      // from the stripe as the text does from the right edge.
      tileRow->setContentsMargins(shell::ui::kSpace3 + kStripePx, shell::ui::kSpace2,
                                  shell::ui::kSpace3, shell::ui::kSpace2);
      tileRow->setSpacing(shell::ui::kSpace2);
      auto* cap = new keyboard::ui::KeyCap(palette, key.tile.label, tile);
      cap->setStyle(keyboard::ui::kKeyCapSm);
      tileRow->addWidget(cap, 0, Qt::AlignTop);
      // Built without a parent; addLayout below makes it part of the tile's row. Its labels and
      // links name the tile as their parent directly.
      auto* words = new QVBoxLayout;
      words->setSpacing(0);
      words->addWidget(label(palette, key.tile.accuracy, kTileAccuracy, tile));
      // A key with a lesson gets its title as a link. One without shows the fallback text as a
      // plain label, so no link is ever made that leads nowhere.
      if (key.lesson) {
        auto* link = new shell::ui::TextLink(palette, key.lesson->title, kRevisitLink, tile);
        const course::Lesson* lesson = key.lesson;
        connect(link, &QAbstractButton::clicked, this,
                [&context, lesson] { openLesson(context, lesson); });
        words->addWidget(link, 0, Qt::AlignLeft);
      } else {
        words->addWidget(label(palette, key.fallback, shell::ui::kHintText, tile));
      }
      tileRow->addLayout(words, 1);
      tiles->addWidget(tile);
    }
    revisit->setContent(grid);
  }
  // The scores come first, then the weak keys. Both panels were made without a parent and are
  // handed over here, already filled.
  column->addWidget(new course::ui::SideBySide(scores, revisit, kSideBySideWidth, 3, 2,
                                               shell::ui::kSpace6, this));
}

}  // namespace keystrel::progress::ui
