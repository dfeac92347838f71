#pragma once

#include <QWidget>

#include "games/catch_round.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace keystrel::course::ui {
class StarRating;
}
namespace keystrel::shell::ui {
class Button;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// The end of a round: stars, a title and a word by how it went, the new bests, the figures
// as tiles, and the ways on.
class CatchResultView : public QWidget {
  Q_OBJECT

 public:
  explicit CatchResultView(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  // `nextOpen`: whether there is a next level and it may be played.
  void showLevelResult(const CatchLevelResult& result, int roundLength, bool hasNext,
                       bool nextOpen);
  void showChallengeResult(const CatchChallengeResult& result);

  // The panel's title; the stars go above it.
  QString title() const { return m_titleText; }
  QWidget* stars() const;
  QString text() const;
  QStringList tileTexts() const;
  shell::ui::Button* againButton() const { return m_again; }
  shell::ui::Button* nextButton() const { return m_next; }
  shell::ui::Button* backButton() const { return m_back; }

 Q_SIGNALS:
  void again();
  void next();  // the next level's intro, or the Challenge settings
  void backToPlay();

 private:
  void clearPile();
  void addTile(const QString& label, const QString& value);
  void addBadge(const QString& text);

  const shell::ui::Palette& m_palette;
  course::ui::StarRating* m_stars;
  QString m_titleText;
  QLabel* m_text;
  QLabel* m_badgesHeading;
  QWidget* m_badges;
  QWidget* m_tiles;
  QGridLayout* m_tileGrid;
  QLabel* m_note;
  shell::ui::Button* m_again;
  shell::ui::Button* m_next;
  shell::ui::Button* m_back;
  QStringList m_tileTexts;
};

}  // namespace keystrel::games::ui
