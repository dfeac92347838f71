/*
 * Draws the falling-letter garden as one widget and tries to repaint little of it. setState()
 * takes a snapshot of the engine and setProgress() takes the fall clock; both feed the motions
 * that the paint code samples at the current time. m_motion.nowMs() times the target and rabbit,
 * while m_sceneMs counts ambient time and stands still between rounds. Frames calls frame() while
 * something moves, so keepFrames() has to run after a motion has been started. The rectangles last
 * drawn are remembered, which lets updateMoved() erase the old place as well as paint the new one.
 */
#include "games/ui/catch_play_area.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "games/catch_announcements.h"
#include "games/catch_fall.h"
#include "games/ui/catch_colours.h"
#include "games/ui/finger_instruction.h"
#include "games/ui/garden_drawing.h"
#include "games/ui/rabbit_drawing.h"
#include "games/ui/word_chips.h"
#include "keyboard/character_targets.h"
#include "shell/ui/animation.h"
#include "shell/ui/box_blur.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/fonts.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;
using shell::ui::DrawingKey;
using shell::ui::sharedDrawing;
using shell::ui::withOpacity;

constexpr int kMinimumHeight = static_cast<int>(13 * kSceneRemPx);
constexpr int kMaximumHeight = static_cast<int>(36 * kSceneRemPx);
constexpr double kCapGlow = 12;
constexpr double kCapShadow = 4;
// Compared with the eased drop from dropFraction(), not with the raw clock, so it means 70% of the
// way down on screen.
constexpr double kAnticipateAt = 0.7;
constexpr int kPillTop = shell::ui::kSpace3;
constexpr int kPillPadX = shell::ui::kSpace4;
constexpr int kPillPadY = shell::ui::kSpace2;
constexpr double kCornerRadius = shell::ui::kRadius2ExtraLarge;
constexpr double kShadowBlur = 2;

CatchColours coloursOf(const shell::ui::Palette& palette) {
  return CatchColours(palette);
}

// A filled shape in one colour, blurred by `sigma`, over the whole of a picture of `size`.
void paintBlurred(QPainter& painter, const QSize& size, qreal ratio, double sigma,
                  const QColor& colour, const std::function<void(QPainter&)>& shape) {
  // The image is in device pixels and sigma is scaled to match: a sigma of 6 at ratio 2 blurs by
  // 12 device pixels, which looks the same size as 6 at ratio 1.
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  {
    QPainter shapePainter(&image);
    shapePainter.setRenderHint(QPainter::Antialiasing);
    shapePainter.setPen(Qt::NoPen);
    shapePainter.setBrush(colour);
    shape(shapePainter);
  }
  painter.drawImage(QPointF(0, 0), shell::ui::blurred(image, sigma * ratio));
}

// The picture is larger than the cap by the glow and shadow on each side, and the cap sits in its
// middle. A 64 pixel cap has 16 pixels of padding and gives a picture 96 pixels square.
// targetBounds() works out the same extent, so a change to the padding must reach both.
QPixmap keyCapPicture(const QString& text, const QColor& colour, double side, qreal ratio) {
  const double pad = kCapGlow + kCapShadow;
  const int extent = static_cast<int>(std::ceil(side + 2 * pad));
  const QSize size(extent, extent);
  return sharedDrawing(
      DrawingKey(u"catch-cap").add(text).add(colour).add(side), size, ratio,
      [&](QPainter& painter) {
        const QRectF cap(pad, pad, side, side);
        const double radius = side * 0.22;
        // Painted from the back forwards: glow, then the darker copy shifted down by kCapShadow
        // that shows as the cap's lower edge, then the cap and its letter.
        paintBlurred(painter, size, ratio, kCapGlow / 2, withOpacity(colour, 0.55),
                     [&](QPainter& glow) { glow.drawRoundedRect(cap, radius, radius); });
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shell::ui::mixed(colour, Qt::black, 0.6));
        painter.drawRoundedRect(cap.translated(0, kCapShadow), radius, radius);
        painter.setBrush(colour);
        painter.setPen(QPen(colour, 2));
        painter.drawRoundedRect(cap, radius, radius);
        painter.setPen(Qt::white);
        painter.setFont(
            shell::ui::fontAtSize(shell::ui::TextFamily::Interface, side * 0.48, QFont::Bold));
        painter.drawText(cap, Qt::AlignCenter, text);
      });
}

// Leaves two sigmas of room on each side for the blur to fade out. A 60 by 12 shadow gets a 68 by
// 20 picture with the ellipse starting at 4, 4. shadowBounds() relies on this margin.
QPixmap shadowPicture(const QSizeF& size, const QColor& colour, qreal ratio) {
  const double blur = kShadowBlur;
  const QSize picture(static_cast<int>(std::ceil(size.width() + 4 * blur)),
                      static_cast<int>(std::ceil(size.height() + 4 * blur)));
  return sharedDrawing(DrawingKey(u"catch-shadow").add(colour).add(size.width()).add(size.height()),
                       picture, ratio, [&](QPainter& painter) {
                         paintBlurred(painter, picture, ratio, blur, colour, [&](QPainter& shape) {
                           shape.drawEllipse(QRectF(QPointF(2 * blur, 2 * blur), size));
                         });
                       });
}

QPixmap cloudPicture(const QSizeF& size, const QColor& colour, qreal ratio) {
  const QSize picture(static_cast<int>(std::ceil(size.width())),
                      static_cast<int>(std::ceil(size.height())));
  return sharedDrawing(DrawingKey(u"catch-cloud").add(colour), picture, ratio,
                       [&](QPainter& painter) {
                         paintCloud(painter, QRectF(QPointF(0, 0), QSizeF(picture)), colour);
                       });
}

// The picture is half as tall again as it is wide, so a width of 20 gives 20 by 30. Both colours
// in the key matter, as the two kinds of flower and a theme change each need their own picture.
QPixmap flowerPicture(double width, const QColor& petals, const CatchColours& colours,
                      qreal ratio) {
  const QSize picture(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(width * 1.5)));
  return sharedDrawing(
      DrawingKey(u"catch-flower").add(petals).add(colours[CatchColour::DeepGround]), picture, ratio,
      [&](QPainter& painter) {
        paintFlower(painter, QRectF(QPointF(0, 0), QSizeF(picture)), petals, colours);
      });
}

}  // namespace

CatchPlayAreaState playAreaStateOf(const CatchEngine& engine) {
  const CatchState& state = engine.state();
  return {state.mood,   state.target,         state.targetState,
          state.cursor, engine.currentHint(), state.phase == RoundPhase::Playing};
}

// Frames for the play area while anything in it moves.
class CatchPlayArea::Frames : public shell::ui::Animation {
 public:
  Frames(shell::ui::Motion& motion, CatchPlayArea& area) : Animation(motion), m_area(area) {}
  // Can be called as often as wanted: run() and halt() are reached only when the answer changes.
  // frame() also calls this from inside advance() to stop itself after the last frame.
  void keepRunning(bool running) {
    if (running == m_running) return;
    m_running = running;
    if (running)
      run();
    else
      halt();
  }
  bool isRunning() const { return m_running; }

 private:
  void advance(qint64 nowMs) override { m_area.frame(nowMs); }
  qint64 nextFrameInMs(qint64 nowMs) const override { return m_area.nextFrameInMs(nowMs); }
  void settle() override { m_area.updateAll(); }

  CatchPlayArea& m_area;
  bool m_running = false;
};

// m_reducedMotion is read once here and is const, so it holds for the widget's whole life. The raw
// child pointers are owned by Qt through their parent, and Frames merely stores the reference to
// this half-built object.
CatchPlayArea::CatchPlayArea(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                             LayoutSource layout, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_layout(std::move(layout))
    , m_reducedMotion(motion.reducedMotion())
    , m_frames(std::make_unique<Frames>(motion, *this))
    , m_announcer(new shell::ui::LiveAnnouncer(this))
    , m_chips(new WordChips(palette, motion, this))
    , m_burst(new ParticleBurst(motion, this))
    , m_instruction(new FingerInstruction(palette, this)) {
  m_instruction->hide();
  // The chips animate on their own, and a change to them affects the target's rectangle alone, so
  // the shadow and rabbit are left out.
  connect(m_chips, &WordChips::changed, this, [this] { updateMoved(false, false); });
  connect(m_burst, &ParticleBurst::changed, this, &CatchPlayArea::updateAll);
  installAccessibility();
  setAccessibleName(QStringLiteral("Garden"));
  // Qt will not clear the background under this widget, so paintEvent() has to cover every pixel
  // of the region it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumHeight(kMinimumHeight);
  setMaximumHeight(kMaximumHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The backdrop is a stored picture in the old theme's colours, so it must be dropped before the
  // repaint.
  shell::ui::repaintOnThemeChange(this, palette, [this] { m_backdrop.forget(); });
}

// Defined here because the header only declares Frames, and unique_ptr needs the complete type to
// delete it.
CatchPlayArea::~CatchPlayArea() = default;

// As low as it may be: the page gives it whatever height it has to spare, so the garden and
// the keyboard under it fit the window before the page has to scroll.
QSize CatchPlayArea::sizeHint() const {
  return {1120, kMinimumHeight};
}

QSize CatchPlayArea::minimumSizeHint() const {
  return {0, kMinimumHeight};
}

QString CatchPlayArea::lastAnnouncement() const {
  return m_announcer->lastAnnouncement();
}

// A target that has ended stays where it stopped, even if the clock is moved afterwards; otherwise
// the height follows m_progress.
double CatchPlayArea::easedProgress() const {
  const bool ended =
      m_state.targetState == TargetState::Caught || m_state.targetState == TargetState::Missed;
  return dropFraction(ended ? m_heldProgress : m_progress);
}

// The old rabbit frame and pill rectangle are taken before m_state changes, since both are needed
// at the end to know what to repaint. The motions are updated next, then keepFrames() sees whether
// they move, and the repaint comes last.
void CatchPlayArea::setState(const CatchPlayAreaState& state) {
  const CatchPlayAreaState before = m_state;
  const RabbitFrame rabbitBefore = rabbitFrame();
  const QRect pillBefore = pillBounds();
  m_state = state;
  const qint64 now = m_motion.nowMs();
  // Targets are told apart by id, not text, so the same letter twice in a row still starts at the
  // top with a fresh appearance.
  const bool newTarget = state.target && (!before.target || before.target->id != state.target->id);
  if (newTarget) {
    m_progress = 0;
    m_anticipating = false;
    m_targetMotion.appear(now, m_reducedMotion);
  } else if (state.target && state.targetState != before.targetState) {
    if (state.targetState == TargetState::Caught) {
      m_heldProgress = m_progress;
      m_targetMotion.caught(now, m_reducedMotion);
    } else if (state.targetState == TargetState::Missed) {
      m_heldProgress = 1;
      m_targetMotion.missed(now, m_reducedMotion);
    }
  }
  if (!state.target) m_progress = 0;
  // More than one character makes the target a word, drawn as chips; a single character is drawn
  // as a key cap. Clearing the chips keeps the last word from staying behind.
  if (state.target && state.target->text.size() > 1)
    m_chips->setWord(state.target->text, state.cursor, state.targetState == TargetState::Caught,
                     m_layout());
  else
    m_chips->clear();
  const bool instructs =
      state.target && state.targetState != TargetState::Caught && state.hint.has_value();
  if (instructs) m_instruction->setHint(state.hint, m_layout());
  m_instruction->setVisible(instructs);
  // Placed after setHint(), because the new hint can change the size hint that the centring uses.
  placeInstruction();
  m_rabbit.follow(state.target ? std::optional(state.target->lane) : std::nullopt, now,
                  m_reducedMotion);
  const bool falling = state.target && state.targetState == TargetState::Falling;
  // Worked out again from the current progress, since a change of state can end the fall without
  // any call to setProgress().
  m_anticipating = falling && dropFraction(m_progress) >= kAnticipateAt;
  m_rabbit.setMood(drawnMood(state.mood, falling, dropFraction(m_progress)), now, m_reducedMotion);
  announceChange(before);
  keepFrames();
  // Covers the pill's old and new places together. When the instruction has just been hidden the
  // new one is empty, and the old one is what wipes the pill away.
  update(QRegion(pillBefore) | pillBounds());
  // A letter typed in a word moves its chips and nothing else.
  const bool sameTarget = before.target && state.target && before.target->id == state.target->id &&
                          before.targetState == state.targetState;
  updateMoved(!sameTarget, rabbitFrame() != rabbitBefore);
}

void CatchPlayArea::setBurst(const std::optional<GameBurst>& burst) {
  m_burst->setBurst(burst);
}

void CatchPlayArea::placeInstruction() {
  const QSize size = m_instruction->sizeHint();
  // The label starts one padding below kPillTop, so the top of the pill painted around it lands
  // exactly on kPillTop.
  m_instruction->setGeometry((width() - size.width()) / 2, kPillTop + kPillPadY, size.width(),
                             size.height());
}

// One pixel wider on each side than the pill that paintInstructionPill() draws, to take in its
// smoothed edge. Empty while the instruction is hidden.
QRect CatchPlayArea::pillBounds() const {
  if (!m_instruction->isVisible()) return {};
  return m_instruction->geometry().adjusted(-kPillPadX - 1, -kPillPadY - 1, kPillPadX + 1,
                                            kPillPadY + 1);
}

// Paints only the ground behind the instruction. The label is a child widget, which Qt draws after
// its parent, so its content ends up on top.
void CatchPlayArea::paintInstructionPill(QPainter& painter) const {
  if (!m_instruction->isVisible()) return;
  const QRectF pill =
      QRectF(m_instruction->geometry()).adjusted(-kPillPadX, -kPillPadY, kPillPadX, kPillPadY);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(coloursOf(m_palette)[GameColour::Panel]);
  painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
  painter.restore();
}

// Moves the target between snapshots. The rabbit's mood is set only when the drop crosses
// kAnticipateAt, not on each call, and keepFrames() follows because the new mood may start a
// motion.
void CatchPlayArea::setProgress(double progress) {
  if (progress == m_progress) return;
  const RabbitFrame rabbitBefore = rabbitFrame();
  m_progress = std::clamp(progress, 0.0, 1.0);
  const bool falling = m_state.target && m_state.targetState == TargetState::Falling;
  const bool anticipating = falling && dropFraction(m_progress) >= kAnticipateAt;
  if (anticipating != m_anticipating) {
    m_anticipating = anticipating;
    m_rabbit.setMood(drawnMood(m_state.mood, falling, dropFraction(m_progress)), m_motion.nowMs(),
                     m_reducedMotion);
    keepFrames();
  }
  updateMoved(true, rabbitFrame() != rabbitBefore);
}

// Expects m_state to be the new snapshot already and `before` the one it replaced. A new target is
// read out first and ends the method; after that only a catch or a miss speaks, so typing a letter
// within a word adds no announcement.
void CatchPlayArea::announceChange(const CatchPlayAreaState& before) {
  if (!m_state.target) return;
  const bool newTarget = !before.target || before.target->id != m_state.target->id;
  if (newTarget) {
    m_announcer->announce(catchTargetAnnouncement(m_state.target->text, m_layout()));
    return;
  }
  if (m_state.targetState == before.targetState) return;
  if (m_state.targetState == TargetState::Caught)
    m_announcer->announce(catchCaughtAnnouncement());
  else if (m_state.targetState == TargetState::Missed)
    m_announcer->announce(catchMissedAnnouncement());
}

bool CatchPlayArea::ambientMoves() const {
  return m_state.playing && !m_reducedMotion;
}

bool CatchPlayArea::somethingMoves(qint64 now) const {
  // A hidden widget counts as still, so nothing can start frames for it; showEvent() asks again.
  if (!isVisible()) return false;
  return ambientMoves() || m_rabbit.isMovingAt(now) || m_targetMotion.isMovingAt(now);
}

bool CatchPlayArea::isAnimating() const {
  return m_frames->isRunning();
}

void CatchPlayArea::keepFrames() {
  const bool moves = somethingMoves(m_motion.nowMs());
  // Forgets the last frame when starting from rest, or the pause would be added to the scene
  // clock. With a last frame at 1000 ms and a restart at 9000 ms, the clouds would jump 8 seconds
  // ahead.
  if (moves && !m_frames->isRunning()) m_lastFrameMs.reset();
  m_frames->keepRunning(moves);
}

// Adds the time since the previous frame to the scene clock: 1016 after 1000 adds 16 ms. The first
// frame after a start adds nothing.
void CatchPlayArea::frame(qint64 now) {
  if (ambientMoves() && m_lastFrameMs) m_sceneMs += now - *m_lastFrameMs;
  // Kept up to date even while the ambient scene stands still, so that when it resumes it gains
  // one frame's time and not the whole wait.
  m_lastFrameMs = now;
  // Clouds and flowers are spread over the garden, so ambient movement repaints everything;
  // without it the target, shadow and rabbit are enough.
  if (ambientMoves())
    updateAll();
  else
    updateMoved(true, true);
  // Checked after the repaint, so the resting pose is drawn before the frames stop.
  if (!somethingMoves(now)) m_frames->keepRunning(false);
}

qint64 CatchPlayArea::nextFrameInMs(qint64) const {
  return shell::ui::Motion::kFrameMs;
}

RabbitFrame CatchPlayArea::rabbitFrame() const {
  return m_rabbit.frameAt(m_motion.nowMs(), m_sceneMs, m_reducedMotion);
}

// Empty when there is no target and also once its motion says it is gone, though m_state may still
// hold it. A value here guarantees that m_state.target is set, and callers dereference it on that
// basis.
std::optional<TargetLook> CatchPlayArea::targetLook() const {
  if (!m_state.target) return std::nullopt;
  const qint64 now = m_motion.nowMs();
  if (m_targetMotion.isGoneAt(now)) return std::nullopt;
  return m_targetMotion.lookAt(now, m_sceneMs);
}

QTransform CatchPlayArea::targetTransform(const TargetLook& look) const {
  const QPointF centre = targetCentre(size(), m_state.target->lane, easedProgress());
  QTransform place;
  place.translate(centre.x(), centre.y() + look.offsetY);
  place.rotate(look.rotation);
  place.scale(look.scale, look.scale * look.scaleY);
  return place;
}

// Must enclose whatever paintTarget() draws for the target, or traces of it stay behind after a
// move. The shape is measured around 0, 0 and then mapped through the same transform as the
// painting.
QRect CatchPlayArea::targetBounds() const {
  const std::optional<TargetLook> look = targetLook();
  if (!look) return {};
  const CatchTarget& target = *m_state.target;
  const QSizeF area = size();
  const bool word = target.text.size() > 1;
  QRectF drawn;
  if (word) {
    // Room for the chips' lift and springing past their size.
    const double chip = WordChips::chipSizeFor(area.height());
    const QSizeF row = m_chips->rowSize(chip);
    // Half a chip is added on each side, so 40 pixel chips give 20 pixels of room all round the
    // row.
    drawn = QRectF(QPointF(-row.width() / 2, -row.height() / 2), row)
                .adjusted(-chip / 2, -chip / 2, chip / 2, chip / 2);
  } else {
    const double extent = std::ceil(keyCapSide(area) + 2 * (kCapGlow + kCapShadow));
    drawn = QRectF(-extent / 2, -extent / 2, extent, extent);
  }
  // mapRect() gives the upright box around the turned shape, and aligning rounds it outwards; the
  // extra pixel takes in smoothed edges.
  return targetTransform(*look).mapRect(drawn).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect CatchPlayArea::shadowBounds() const {
  // The same two conditions under which paintTarget() leaves the shadow out.
  if (!targetLook() || m_state.targetState == TargetState::Caught) return {};
  const CatchTarget& target = *m_state.target;
  const TargetShadow shadow =
      targetShadow(size(), target.lane, easedProgress(), target.text.size() > 1);
  // The added 1 makes up for shadowPicture() rounding its size up: a width of 50.3 gives a 59
  // pixel picture, and 59.3 here covers it.
  const QSizeF picture = shadow.rect.size() + QSizeF(4 * kShadowBlur + 1, 4 * kShadowBlur + 1);
  const QSizeF across(picture.width() * std::abs(shadow.scaleX), picture.height());
  const QRectF bounds(shadow.rect.center() - QPointF(across.width() / 2, across.height() / 2),
                      across);
  return bounds.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect CatchPlayArea::rabbitBoundsNow() const {
  const RabbitFrame rabbit = rabbitFrame();
  return rabbitBounds(rabbitBox(size(), rabbit.across), rabbit);
}

// Each remembered rectangle is joined with the new one before it is overwritten; the other way
// round, the old drawing would never be erased. Passing false leaves that remembered rectangle
// alone, so a later call still knows it.
void CatchPlayArea::updateMoved(bool shadow, bool rabbit) {
  QRegion moved = QRegion(m_targetDrawn) | targetBounds();
  m_targetDrawn = targetBounds();
  if (shadow) {
    moved |= QRegion(m_shadowDrawn) | shadowBounds();
    m_shadowDrawn = shadowBounds();
  }
  if (rabbit) {
    moved |= QRegion(m_rabbitDrawn) | rabbitBoundsNow();
    m_rabbitDrawn = rabbitBoundsNow();
  }
  update(moved);
}

void CatchPlayArea::updateAll() {
  m_targetDrawn = targetBounds();
  m_shadowDrawn = shadowBounds();
  m_rabbitDrawn = rabbitBoundsNow();
  update();
}

void CatchPlayArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The backdrop was drawn for the old size, and the instruction is centred by width, so both have
  // to be renewed.
  m_backdrop.forget();
  placeInstruction();
}

void CatchPlayArea::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  keepFrames();
}

void CatchPlayArea::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Stops the frames outright, because Qt still counts a widget in a minimised window as visible
  // and keepFrames() could let them run on.
  m_frames->keepRunning(false);
}

void CatchPlayArea::paintEvent(QPaintEvent* event) {
  // When the whole widget is repainted, the old drawings are gone whatever they were, so the
  // remembered rectangles can simply be set to the current ones. A partial repaint leaves them for
  // updateMoved().
  if ((QRegion(rect()) - event->region()).isEmpty()) {
    m_targetDrawn = targetBounds();
    m_shadowDrawn = shadowBounds();
    m_rabbitDrawn = rabbitBoundsNow();
  }
  const CatchColours colours = coloursOf(m_palette);
  const QSizeF area = size();
  // The order from here on is the stacking order: backdrop, clouds, flowers, rabbit, target,
  // burst, pill. The frame goes last because it paints the page's colour over the corners of
  // everything below it.
  m_backdrop.paint(*this, event->region(),
                   [&](QPainter& painter) { paintGardenBackdrop(painter, area, colours); });
  QPainter painter(this);
  paintClouds(painter);
  paintFlowers(painter);
  paintRabbit(painter, rabbitBox(area, rabbitFrame().across), rabbitFrame(), colours);
  paintTarget(painter);
  m_burst->paint(painter, QRectF(rect()));
  paintInstructionPill(painter);
  paintFrame(painter);
}

void CatchPlayArea::paintClouds(QPainter& painter) const {
  const QSizeF area = size();
  const QColor colour = coloursOf(m_palette)[CatchColour::Cloud];
  for (int cloud = 0; cloud < kCloudCount; ++cloud) {
    const QRectF rect = cloudRect(area, cloud, m_sceneMs, m_reducedMotion);
    if (!rect.intersects(QRectF(QPointF(0, 0), area))) continue;
    painter.drawPixmap(rect.topLeft(), cloudPicture(rect.size(), colour, devicePixelRatioF()));
  }
}

void CatchPlayArea::paintFlowers(QPainter& painter) const {
  const QSizeF area = size();
  const CatchColours colours = coloursOf(m_palette);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int flower = 0; flower < kFlowerCount; ++flower) {
    const FlowerPlace place = flowerPlace(area, flower);
    const QColor petals = colours[place.alternate ? CatchColour::FlowerAlt : CatchColour::Flower];
    const QPixmap picture = flowerPicture(place.width, petals, colours, devicePixelRatioF());
    const QSizeF pictureSize = picture.deviceIndependentSize();
    painter.save();
    painter.translate(place.foot);
    if (!m_reducedMotion) painter.rotate(flowerSway(flower, m_sceneMs));
    // The origin is the flower's foot, so the picture hangs above it and sways around its base. A
    // 20 by 30 picture is drawn from -10, -30.
    painter.drawPixmap(QPointF(-pictureSize.width() / 2, -pictureSize.height()), picture);
    painter.restore();
  }
  painter.restore();
}

void CatchPlayArea::paintTarget(QPainter& painter) const {
  const std::optional<TargetLook> look = targetLook();
  if (!look) return;
  const CatchTarget& target = *m_state.target;
  const QSizeF area = size();
  const double eased = easedProgress();
  const bool word = target.text.size() > 1;
  const qreal ratio = devicePixelRatioF();
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);

  // The shadow goes first so that the target covers it, and its own save and restore keep its
  // opacity and scaling off the target.
  if (m_state.targetState != TargetState::Caught) {
    const TargetShadow shadow = targetShadow(area, target.lane, eased, word);
    const QPixmap picture =
        shadowPicture(shadow.rect.size(), coloursOf(m_palette)[CatchColour::DeepGround], ratio);
    const QSizeF pictureSize = picture.deviceIndependentSize();
    painter.save();
    painter.setOpacity(shadow.opacity);
    painter.translate(shadow.rect.center());
    painter.scale(shadow.scaleX, 1);
    painter.drawPixmap(QPointF(-pictureSize.width() / 2, -pictureSize.height() / 2), picture);
    painter.restore();
  }

  // True combines this with the painter's present transform instead of replacing it. From here 0,
  // 0 is the target's centre, which is why both drawings below are placed around it.
  painter.setTransform(targetTransform(*look), true);
  painter.setOpacity(look->opacity);
  if (!word) {
    const auto key = keyboard::targetForCharacter(target.text, m_layout());
    // The cap takes the colour of the finger that types the character; one the layout has no key
    // for falls back to the ink colour.
    const QColor colour =
        key ? m_palette.color(key->finger) : coloursOf(m_palette)[GameColour::Ink];
    const QPixmap picture = keyCapPicture(target.text, colour, keyCapSide(area), ratio);
    const QSizeF pictureSize = picture.deviceIndependentSize();
    painter.drawPixmap(QPointF(-pictureSize.width() / 2, -pictureSize.height() / 2), picture);
  } else {
    m_chips->paint(painter, QPointF(0, 0), WordChips::chipSizeFor(area.height()));
  }
  painter.restore();
}

void CatchPlayArea::paintFrame(QPainter& painter) const {
  // One corner picture, turned for each corner, and straight edges between them: the page's
  // colour outside the rounding and the border on it, without filling the whole area again.
  const double radius = kCornerRadius;
  const int side = static_cast<int>(std::ceil(radius));
  const QColor page = m_palette.color(ColourRole::Background);
  const QColor border = m_palette.color(ColourRole::Border);
  const QPixmap corner = sharedDrawing(
      DrawingKey(u"catch-corner").add(page).add(border), QSize(side, side), devicePixelRatioF(),
      [&](QPainter& picture) {
        picture.setRenderHint(QPainter::Antialiasing);
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, side, side));
        QPainterPath rounding;
        rounding.addEllipse(QRectF(0.5, 0.5, 2 * radius, 2 * radius));
        // Fills just the part of the square that lies outside the circle, leaving the rest
        // transparent so the garden shows through.
        picture.fillPath(outside.subtracted(rounding), page);
        picture.setPen(QPen(border, 1));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this
        // runs from the top to the left: the upper left corner.
        picture.drawArc(QRectF(0.5, 0.5, 2 * radius - 1, 2 * radius - 1), 90 * 16, 90 * 16);
      });
  const int w = width();
  const int h = height();
  // The picture is mirrored into the other corners: the second maps x to w - x, the third y to h -
  // y, the fourth both.
  const std::array<QTransform, 4> corners{QTransform(), QTransform(-1, 0, 0, 1, w, 0),
                                          QTransform(1, 0, 0, -1, 0, h),
                                          QTransform(-1, 0, 0, -1, w, h)};
  for (const QTransform& turn : corners) {
    painter.setTransform(turn);
    painter.drawPixmap(0, 0, corner);
  }
  painter.resetTransform();
  // The edges fill the gaps between the corner pictures. With w at 1120 and side at 24, the top
  // one starts at 24 and is 1072 long.
  painter.fillRect(side, 0, w - 2 * side, 1, border);
  painter.fillRect(side, h - 1, w - 2 * side, 1, border);
  painter.fillRect(0, side, 1, h - 2 * side, border);
  painter.fillRect(w - 1, side, 1, h - 2 * side, border);
}

}  // namespace keystrel::games::ui
