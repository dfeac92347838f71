#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include "games/catch_engine.h"
#include "games/catch_round.h"
#include "games/catch_scene.h"
#include "games/rabbit_pose.h"
#include "games/ui/particle_burst.h"
#include "keyboard/key_target.h"
#include "shell/ui/controls/accessible_control.h"
#include "shell/ui/drawing_cache.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
class LiveAnnouncer;
class Motion;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::games::ui {

class FingerInstruction;
class WordChips;

// What the engine shows the play area, apart from the fall clock.
struct CatchPlayAreaState {
  RabbitMood mood = RabbitMood::Idle;
  std::optional<CatchTarget> target;
  TargetState targetState = TargetState::Spawning;
  int cursor = 0;
  std::optional<keyboard::KeyTarget> hint;
  // The garden moves (clouds, flowers, rocking, breathing, blinking) only while a round
  // plays; otherwise it stands still and costs nothing.
  bool playing = false;
};

// What a play area shows of the engine now.
CatchPlayAreaState playAreaStateOf(const CatchEngine& engine);

// The Catch the Letter garden: the sky and hills, the falling target with its shadow, the
// rabbit under it, and the lines screen readers hear. It shows what the engine decided and
// decides nothing itself. It asks for display frames only while something in it moves.
class CatchPlayArea : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  using LayoutSource = std::function<const keyboard::KeyboardLayout&()>;

  CatchPlayArea(const shell::ui::Palette& palette, shell::ui::Motion& motion, LayoutSource layout,
                QWidget* parent = nullptr);
  ~CatchPlayArea() override;

  void setState(const CatchPlayAreaState& state);
  // The burst of a catch, made by the screen; a new id starts a new one.
  void setBurst(const std::optional<GameBurst>& burst);
  // The fall clock's progress, 0 to 1, every display frame while the target falls.
  void setProgress(double progress);

  bool reducedMotion() const { return m_reducedMotion; }
  // True while the play area asks for display frames.
  bool isAnimating() const;
  QString lastAnnouncement() const;
  const WordChips& wordChips() const { return *m_chips; }
  FingerInstruction* fingerInstruction() const { return m_instruction; }
  // Where the rabbit and the target are drawn now, for tests and the burst.
  RabbitFrame rabbitFrame() const;
  std::optional<TargetLook> targetLook() const;
  qint64 sceneMs() const { return m_sceneMs; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  class Frames;
  friend class Frames;

  void frame(qint64 nowMs);
  qint64 nextFrameInMs(qint64 nowMs) const;
  bool somethingMoves(qint64 nowMs) const;
  bool ambientMoves() const;
  void keepFrames();
  void announceChange(const CatchPlayAreaState& before);
  double easedProgress() const;

  void paintClouds(QPainter& painter) const;
  void paintFlowers(QPainter& painter) const;
  void paintTarget(QPainter& painter) const;
  void paintFrame(QPainter& painter) const;
  void paintInstructionPill(QPainter& painter) const;
  void placeInstruction();

  // Where the target, its shadow, the rabbit and the instruction's pill are drawn now.
  QTransform targetTransform(const TargetLook& look) const;
  QRect targetBounds() const;
  QRect shadowBounds() const;
  QRect rabbitBoundsNow() const;
  QRect pillBounds() const;
  // Repaints where the target, and when they moved its shadow and the rabbit, were drawn and
  // are now, so a keystroke costs its own change rather than the whole garden.
  void updateMoved(bool shadow, bool rabbit);
  void updateAll();

  const shell::ui::Palette& m_palette;
  shell::ui::Motion& m_motion;
  LayoutSource m_layout;
  const bool m_reducedMotion;
  std::unique_ptr<Frames> m_frames;
  shell::ui::LiveAnnouncer* m_announcer;
  WordChips* m_chips;
  ParticleBurst* m_burst;
  FingerInstruction* m_instruction;
  shell::ui::DrawingCache m_backdrop{shell::ui::DrawingCache::Cover::Opaque};

  CatchPlayAreaState m_state;
  double m_progress = 0;
  double m_heldProgress = 0;  // where a caught or missed target stopped
  TargetMotion m_targetMotion;
  RabbitMotion m_rabbit;
  qint64 m_sceneMs = 0;
  std::optional<qint64> m_lastFrameMs;
  bool m_anticipating = false;
  QRect m_targetDrawn;
  QRect m_shadowDrawn;
  QRect m_rabbitDrawn;
};

}  // namespace keystrel::games::ui
