#pragma once

#include <QList>
#include <QWidget>

#include "games/catch_levels.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class Button;
class Motion;
class Palette;
class RadioGroup;
}  // namespace keystrel::shell::ui

namespace keystrel::games {
struct CatchSave;
}

namespace keystrel::games::ui {

class RabbitFigure;

// The level intro's content: the level (with "New skill!" before the first word round), its
// sample, the level buttons; beside it the mode, "Let's go" and the Challenge box.
class CatchLevelIntro : public QWidget {
  Q_OBJECT

 public:
  CatchLevelIntro(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                  QWidget* parent = nullptr);

  // Shows `level` with the pool a round would get now.
  void show(const CatchLevel& level, const CatchPool& pool, const CatchSave& save,
            const keyboard::KeyboardLayout& layout);
  shell::ui::Button* letsGoButton() const { return m_letsGo; }
  shell::ui::Button* challengeButton() const { return m_startChallenge; }
  shell::ui::Button* levelButton(int id) const;
  // The side column's foot, where the screen puts the sound switch.
  QVBoxLayout* soundSlot() const { return m_soundSlot; }
  QString noteText() const;
  // The panel's title is the level's name; above it go "New skill!" and "Level n".
  QString title() const { return m_titleText; }
  QWidget* head() const { return m_head; }

 Q_SIGNALS:
  void levelChosen(int id);
  void modeChosen(CatchMode mode);
  void letsGo();
  void startChallenge();

 private:
  void showSample(const CatchLevel& level, const CatchPool& pool,
                  const keyboard::KeyboardLayout& layout);

  const shell::ui::Palette& m_palette;
  QWidget* m_head;
  QWidget* m_newSkill;
  RabbitFigure* m_celebrating;
  QLabel* m_eyebrow;
  QString m_titleText;
  QLabel* m_note;
  QLabel* m_sampleHeading;
  QWidget* m_sample;
  QList<shell::ui::Button*> m_levelButtons;
  shell::ui::RadioGroup* m_mode;
  QLabel* m_modeHint;
  shell::ui::Button* m_letsGo;
  QVBoxLayout* m_soundSlot;
  shell::ui::Button* m_startChallenge;
};

}  // namespace keystrel::games::ui
