#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "games/word_chip_state.h"
#include "keyboard/finger.h"

class QPainter;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class Motion;
class Palette;
class Spring;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

// A word target drawn as a row of letter chips on a panel, each in the colour of the finger
// that types it: typed letters dimmed and shrunk, the next one lifted and filled. Play areas
// paint it where their target is and repaint on `changed` while its chips spring.
class WordChips : public QObject {
  Q_OBJECT

 public:
  // How one chip is drawn now.
  struct ChipLook {
    WordChipState state = WordChipState::Waiting;
    QColor accent;  // its finger's colour, or the game ink off the layout
    double scale = 1;
    double lift = 0;  // px above its place
    double opacity = 1;
  };

  WordChips(const shell::ui::Palette& palette, shell::ui::Motion& motion,
            QObject* parent = nullptr);
  ~WordChips() override;

  // A new word starts with its chips in place; the same word with a moved cursor or newly
  // complete springs them to their new looks.
  void setWord(const QString& text, int cursor, bool complete,
               const keyboard::KeyboardLayout& layout);
  void clear();
  const QString& text() const { return m_text; }
  int cursor() const { return m_cursor; }
  bool isComplete() const { return m_complete; }

  // The chip size for a play area of `areaHeight` px: 2.75 rem at most, 15 % of the height.
  static double chipSizeFor(double areaHeight);
  // The panel around the row at chip size `chip`.
  QSizeF rowSize(double chip) const;
  void paint(QPainter& painter, const QPointF& centre, double chip) const;

  int chipCount() const { return static_cast<int>(m_chips.size()); }
  ChipLook chipLook(int index) const;

 Q_SIGNALS:
  // A chip moved; repaint.
  void changed();

 private:
  struct Chip {
    QString letter;
    std::optional<keyboard::Finger> finger;
    WordChipState state;
    shell::ui::Spring* scale;
    shell::ui::Spring* lift;
    shell::ui::Spring* opacity;
  };

  shell::ui::Spring* makeSpring(double precision);
  void moveTo(Chip& chip, WordChipState state, bool spring);
  QColor accentOf(const Chip& chip) const;
  void paintChip(QPainter& painter, int index, const QRectF& place) const;

  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  QString m_text;
  int m_cursor = 0;
  bool m_complete = false;
  std::vector<Chip> m_chips;
};

}  // namespace keystrel::games::ui
