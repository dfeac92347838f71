#pragma once

#include <optional>

#include <QPixmap>
#include <QWidget>

#include "games/rocket_flight.h"
#include "games/rocket_motion.h"
#include "games/rocket_view.h"
#include "games/ui/particle_burst.h"
#include "keyboard/key_target.h"
#include "shell/resolved_theme.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class FrameLoop;
class LiveAnnouncer;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

class FingerInstruction;
class JourneyBar;
class WordChips;

// What the play area shows, built by the screen from the engine.
struct RocketPlayInputs {
  RocketTheme theme = RocketTheme::Sky;
  bool running = false;  // a flight is playing
  double pace = 1;
  std::optional<RocketTarget> target;
  int cursor = 0;
  std::optional<keyboard::KeyTarget> hint;
  std::optional<RocketPulse> pulse;
  std::optional<RocketCheckpointPass> checkpoint;
  std::optional<RocketJourney> journey;  // stage flights only
  QString announcement;
  QString countdown;                                 // "3", "2", "1", "Launch!", or empty
  std::optional<GameBurst> burst;                    // the particles of the latest completed target
  const keyboard::KeyboardLayout* layout = nullptr;  // the default layout when null
};

// Space, the scenery of the stage, the target over the rocket, its flame and movement, the
// checkpoint passes, the journey bar and the countdown. It turns the engine's pulses into the
// rocket's speed; it decides nothing about the game.
// The screen keeps it between 13 and 36 rem high.
class RocketPlayArea : public QWidget {
  Q_OBJECT

 public:
  RocketPlayArea(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                 QWidget* parent = nullptr);
  ~RocketPlayArea() override;

  void setInputs(const RocketPlayInputs& inputs);
  const RocketPlayInputs& inputs() const { return m_inputs; }

  double speed() const { return m_speed; }
  double scroll() const { return m_scroll; }
  // Where the rocket is drawn now, off its resting place.
  RocketPose rocketPose() const;
  double shownFlameLength() const;
  bool frameLoopRunning() const;
  QString readerLine() const;
  JourneyBar* journeyBar() const { return m_journeyBar; }
  FingerInstruction* fingerInstruction() const { return m_instruction; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool reduced() const;
  qint64 now() const;
  void frame(qint64 nowMs);
  void updateLoop();
  void takePulse(const RocketPulse& pulse);
  void dropPictures();
  void makePictures();
  void placeInstruction();

  void paintStars(QPainter& painter);
  void paintPass(QPainter& painter);
  void paintTarget(QPainter& painter);
  void paintWord(QPainter& painter);
  void paintRocket(QPainter& painter);
  void paintCountdown(QPainter& painter);
  QPixmap targetPicture(const QString& label, const QColor& colour, int size) const;

  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  shell::ui::FrameLoop* m_loop;
  JourneyBar* m_journeyBar;
  shell::ui::LiveAnnouncer* m_reader;
  shell::ui::LiveAnnouncer* m_countdownStatus;
  WordChips* m_chips;
  ParticleBurst* m_burst;
  FingerInstruction* m_instruction;
  RocketPlayInputs m_inputs;

  double m_speed = kIdleSpeed;
  double m_scroll = 0;
  std::optional<qint64> m_lastFrameMs;
  std::optional<RocketPulse> m_pulse;  // the last one taken, and when
  qint64 m_pulseMs = 0;
  qint64 m_targetMs = 0;
  qint64 m_passMs = 0;
  qint64 m_countdownMs = 0;

  // Cached for the size and theme they were made for.
  QPixmap m_background;
  QPixmap m_farStars;
  QPixmap m_scenery;
  QSize m_picturesSize;
  shell::ResolvedTheme m_picturesTheme = shell::ResolvedTheme::Light;
  RocketTheme m_picturesScenery = RocketTheme::Sky;
};

}  // namespace keystrel::games::ui
