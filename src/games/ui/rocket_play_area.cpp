#include "games/ui/rocket_play_area.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include "games/game_colours.h"
#include "games/ui/finger_instruction.h"
#include "games/ui/game_palette.h"
#include "games/ui/journey_bar.h"
#include "games/ui/space_drawings.h"
#include "games/ui/word_chips.h"
#include "keyboard/key_label.h"
#include "keyboard/keyboard_layouts.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/live_announcer.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/fonts.h"
#include "shell/ui/frame_loop.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

using namespace shell::ui;

constexpr int kLeastHeight = 13 * 16;
constexpr double kTargetTop = 0.30;
constexpr double kTargetLargest = 5 * 16;
constexpr double kTargetShadow = 5;
constexpr double kTargetGlow = 16;
constexpr double kRocketLift = 0.14;      // of the height, from the bottom
constexpr double kRocketBodyUnits = 130;  // of the drawing's 170: body and fins, no flame
constexpr double kPuffUnitsY = 150;
constexpr double kPuffPx = 16;
constexpr double kPassPillPx = 13;

const QList<SpaceStar>& farStars() {
  static const QList<SpaceStar> stars = starLayer(kFarStars);
  return stars;
}

const QList<SpaceStar>& nearStars() {
  static const QList<SpaceStar> stars = starLayer(kNearStars);
  return stars;
}

QPixmap transparentPixmap(const QSize& size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// The rocket's box at rest: its width the smallest of 14 % of the width, 120 px and 20 % of the
// height, centred, its bottom 14 % above the foot.
QRectF rocketBox(const QSizeF& area) {
  const double width = std::min({area.width() * 0.14, 120.0, area.height() * 0.20});
  const double height = width * kRocketDrawingSize.height() / kRocketDrawingSize.width();
  const double bottom = area.height() * (1 - kRocketLift);
  return {(area.width() - width) / 2, bottom - height, width, height};
}

}  // namespace

RocketPlayArea::RocketPlayArea(const Palette& palette, Motion& motion, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_loop(new FrameLoop(
          motion, [this](qint64 nowMs) { frame(nowMs); }, this))
    , m_journeyBar(new JourneyBar(palette, motion, this))
    , m_reader(new LiveAnnouncer(this))
    , m_countdownStatus(new LiveAnnouncer(this))
    , m_chips(new WordChips(palette, motion, this))
    , m_burst(new ParticleBurst(motion, this))
    , m_instruction(new FingerInstruction(palette, this)) {
  connect(m_chips, &WordChips::changed, this, qOverload<>(&QWidget::update));
  connect(m_burst, &ParticleBurst::changed, this, qOverload<>(&QWidget::update));
  m_instruction->hide();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  m_journeyBar->hide();
  repaintOnThemeChange(this, palette, [this] { dropPictures(); });
  connect(&motion, &Motion::reducedMotionChanged, this, qOverload<>(&QWidget::update));
}

RocketPlayArea::~RocketPlayArea() = default;

QSize RocketPlayArea::sizeHint() const {
  return {1120, 400};
}

QSize RocketPlayArea::minimumSizeHint() const {
  return {0, kLeastHeight};
}

bool RocketPlayArea::reduced() const {
  return m_motion.reducedMotion();
}

qint64 RocketPlayArea::now() const {
  return m_motion.nowMs();
}

bool RocketPlayArea::frameLoopRunning() const {
  return m_loop->isRunning();
}

QString RocketPlayArea::readerLine() const {
  return m_reader->lastAnnouncement();
}

void RocketPlayArea::setInputs(const RocketPlayInputs& inputs) {
  const RocketPlayInputs before = std::exchange(m_inputs, inputs);
  if (inputs.pulse && (!m_pulse || m_pulse->id != inputs.pulse->id)) takePulse(*inputs.pulse);
  if (!inputs.pulse && !inputs.running) m_pulse.reset();
  if (inputs.target && (!before.target || before.target->id != inputs.target->id))
    m_targetMs = now();
  if (inputs.checkpoint && (!before.checkpoint || before.checkpoint->id != inputs.checkpoint->id))
    m_passMs = now();
  if (inputs.countdown != before.countdown) {
    m_countdownMs = now();
    if (!inputs.countdown.isEmpty()) m_countdownStatus->announce(inputs.countdown);
  }
  if (inputs.running != before.running) m_lastFrameMs.reset();
  const keyboard::KeyboardLayout& chipLayout =
      inputs.layout ? *inputs.layout : keyboard::defaultLayout();
  if (inputs.target && inputs.target->text.size() > 1)
    m_chips->setWord(inputs.target->text, inputs.cursor, false, chipLayout);
  else
    m_chips->clear();
  if (inputs.theme != before.theme) m_scenery = QPixmap();

  m_burst->setBurst(inputs.burst);
  const bool instructs = inputs.target && inputs.hint;
  if (instructs) m_instruction->setHint(inputs.hint, chipLayout);
  m_instruction->setVisible(instructs);
  if (instructs) placeInstruction();

  if (inputs.journey) {
    m_journeyBar->setJourney(*inputs.journey);
    m_journeyBar->show();
  } else {
    m_journeyBar->hide();
  }

  const keyboard::KeyboardLayout& layout =
      inputs.layout ? *inputs.layout : keyboard::defaultLayout();
  const QString line =
      rocketReaderLine(inputs.announcement, inputs.target, inputs.cursor, inputs.hint, layout);
  if (line != m_reader->lastAnnouncement()) m_reader->announce(line);
  update();
}

void RocketPlayArea::takePulse(const RocketPulse& pulse) {
  m_speed = pulsedSpeed(m_speed, pulse.kind);
  m_pulse = pulse;
  m_pulseMs = now();
}

void RocketPlayArea::frame(qint64 nowMs) {
  if (m_inputs.running && m_lastFrameMs) {
    const double seconds = static_cast<double>(nowMs - *m_lastFrameMs) / 1000;
    m_speed = settledSpeed(m_speed, m_inputs.pace, seconds);
    m_scroll = scrolledBy(m_scroll, m_speed, seconds);
  }
  m_lastFrameMs = nowMs;
  update();
}

void RocketPlayArea::updateLoop() {
  m_lastFrameMs.reset();
  m_loop->setWanted(isVisible());
}

void RocketPlayArea::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  updateLoop();
}

void RocketPlayArea::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  updateLoop();
}

void RocketPlayArea::placeInstruction() {
  const QSize hint = m_instruction->sizeHint();
  const int width = std::min(hint.width(), this->width() - 2 * kSpace3);
  m_instruction->setGeometry((this->width() - width) / 2, kSpace3, width, hint.height());
}

void RocketPlayArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeInstruction();
  const int margin = kSpace4;
  const int barHeight = m_journeyBar->sizeHint().height();
  m_journeyBar->setGeometry(margin, height() - barHeight - kSpace3, width() - 2 * margin,
                            barHeight);
  dropPictures();
}

RocketPose RocketPlayArea::rocketPose() const {
  if (reduced()) return {};
  const double t = static_cast<double>(now());
  RocketPose pose;
  if (m_inputs.running && m_pulse) {
    const double since = t - static_cast<double>(m_pulseMs);
    if (m_pulse->kind == RocketPulseKind::Arrival || since < pulseMovementMs(m_pulse->kind))
      pose = pulsePose(m_pulse->kind, since, height());
  }
  const RocketPose hover = hoverPose(t);
  return {pose.lift + hover.lift, pose.tilt + hover.tilt, pose.stretch};
}

double RocketPlayArea::shownFlameLength() const {
  return reduced() ? 1 : flameLength(m_speed);
}

void RocketPlayArea::dropPictures() {
  m_background = QPixmap();
  m_farStars = QPixmap();
  m_scenery = QPixmap();
}

void RocketPlayArea::makePictures() {
  const shell::ResolvedTheme theme = m_palette.theme();
  if (m_picturesSize != size() || m_picturesTheme != theme) dropPictures();
  if (m_picturesScenery != m_inputs.theme) m_scenery = QPixmap();
  m_picturesSize = size();
  m_picturesTheme = theme;
  m_picturesScenery = m_inputs.theme;
  const shell::ui::Palette& colours = m_palette;
  const qreal ratio = devicePixelRatioF();
  const QSizeF area = size();
  if (m_background.isNull()) {
    m_background = transparentPixmap(size(), ratio);
    QPainter painter(&m_background);
    paintSpaceBackground(painter, area, colours);
  }
  if (m_farStars.isNull()) {
    m_farStars = transparentPixmap(size(), ratio);
    QPainter painter(&m_farStars);
    paintStarLayer(painter, area, farStars(), colours, SpaceColour::DimStar);
  }
  if (m_scenery.isNull()) {
    m_scenery = transparentPixmap(size(), ratio);
    QPainter painter(&m_scenery);
    paintScenery(painter, area, m_inputs.theme, colours);
  }
}

void RocketPlayArea::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  makePictures();
  QPainter painter(this);
  painter.fillRect(rect(), m_palette.color(shell::ColourRole::Background));
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), kRadiusExtraLarge, kRadiusExtraLarge);
  painter.setClipPath(clip);
  painter.drawPixmap(0, 0, m_background);
  paintStars(painter);
  painter.drawPixmap(0, 0, m_scenery);
  paintPass(painter);
  paintTarget(painter);
  paintRocket(painter);
  m_burst->paint(painter, QRectF(rect()));
  paintCountdown(painter);
}

void RocketPlayArea::paintStars(QPainter& painter) {
  const double h = height();
  // Each layer is one copy of the field's half drawn twice, one under the other.
  const double farShift = starLayerShift(m_scroll, kFarStars.scrollFactor) * 2 * h;
  painter.drawPixmap(QPointF(0, -farShift), m_farStars);
  painter.drawPixmap(QPointF(0, h - farShift), m_farStars);

  const double nearShift = starLayerShift(m_scroll, kNearStars.scrollFactor) * 2 * h;
  const QColor star = gameColour(m_palette, SpaceColour::Star);
  const double t = static_cast<double>(now());
  painter.setPen(Qt::NoPen);
  const QList<SpaceStar>& stars = nearStars();
  for (int i = 0; i < stars.size(); ++i) {
    const SpaceStar& s = stars.at(i);
    const Twinkle twinkle = reduced() ? Twinkle{1, 1} : starTwinkle(i, t);
    const double r = s.size / 2 * twinkle.scale;
    painter.setBrush(withOpacity(star, s.opacity * twinkle.opacity));
    for (double copy : {0.0, h}) {
      const double y = s.y * h + s.size / 2 + copy - nearShift;
      if (y < -r || y > h + r) continue;
      painter.drawEllipse(QPointF(s.x * width() + s.size / 2, y), r, r);
    }
  }
}

void RocketPlayArea::paintPass(QPainter& painter) {
  if (!m_inputs.checkpoint) return;
  const RocketCheckpointPass& pass = *m_inputs.checkpoint;
  const shell::ui::Palette& colours = m_palette;
  const SpacePlanet planet = pass.final ? destinationPlanet(m_inputs.theme) : SpacePlanet::Gate;
  const double since = static_cast<double>(now() - m_passMs);
  PassPlacement place;
  if (reduced())
    place = {1, kDestinationTop};
  else
    place = pass.final ? destinationArrival(since) : gateSweep(since);

  const double w = width();
  const double h = height();
  const double planetWidth = std::min({w * 0.20, 180.0, h * 0.34});
  const QSizeF drawing = planetDrawingSize(planet);
  const double planetHeight = planetWidth * drawing.height() / drawing.width();
  const double centreX = pass.final ? w / 2 : w * 0.26;
  const QRectF box(centreX - planetWidth / 2, place.top * h, planetWidth, planetHeight);

  painter.save();
  painter.setOpacity(place.opacity);
  paintPlanet(painter, planet, colours, box);

  // The label pill: the name, then +30, a star and 3.
  const QFont font = fontAtSize(TextFamily::Interface, kPassPillPx, QFont::DemiBold);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const QString name = pass.name;
  const QString bonus = QStringLiteral("+%1").arg(RocketBonus::kCheckpointScore);
  const QString stars = QString::number(RocketBonus::kCheckpointStars);
  const double starSize = kPassPillPx;
  const double gap = kSpace1_5;
  const double textWidth = metrics.horizontalAdvance(name) + gap * 2 +
                           metrics.horizontalAdvance(bonus) + gap + starSize + kSpace1 +
                           metrics.horizontalAdvance(stars);
  const double pillHeight = metrics.height() + kSpace2;
  const QRectF pill(box.center().x() - textWidth / 2 - kSpace3, box.bottom() + kSpace2,
                    textWidth + 2 * kSpace3, pillHeight);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gameColour(m_palette, GameColour::Panel));
  painter.drawRoundedRect(pill, pillHeight / 2, pillHeight / 2);
  const double baseline = pill.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  double x = pill.left() + kSpace3;
  painter.setPen(gameColour(m_palette, GameColour::Ink));
  painter.drawText(QPointF(x, baseline), name);
  x += metrics.horizontalAdvance(name) + gap * 2;
  const QColor starColour = m_palette.color(shell::ColourRole::Star);
  painter.setPen(starColour);
  painter.drawText(QPointF(x, baseline), bonus);
  x += metrics.horizontalAdvance(bonus) + gap;
  QPainterPath star;
  const QPointF centre(x + starSize / 2, pill.center().y());
  for (int i = 0; i < 10; ++i) {
    const double radius = (i % 2 == 0 ? starSize / 2 : starSize / 4.4);
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    if (i == 0)
      star.moveTo(point);
    else
      star.lineTo(point);
  }
  star.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(starColour);
  painter.drawPath(star);
  x += starSize + kSpace1;
  painter.setPen(starColour);
  painter.drawText(QPointF(x, baseline), stars);
  painter.restore();
}

QPixmap RocketPlayArea::targetPicture(const QString& label, const QColor& colour, int size) const {
  const int margin = static_cast<int>(kTargetGlow + kTargetShadow);
  const QSize pictureSize(size + 2 * margin, size + 2 * margin);
  const DrawingKey key = DrawingKey(u"rocket-target").add(label).add(colour).add(size);
  return sharedDrawing(key, pictureSize, devicePixelRatioF(), [&](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cap(margin, margin, size, size);
    const double radius = size * 0.2;
    // A soft glow, layered outwards.
    painter.setPen(Qt::NoPen);
    constexpr int kGlowSteps = 8;
    for (int i = kGlowSteps; i >= 1; --i) {
      const double spread = kTargetGlow * i / kGlowSteps;
      painter.setBrush(withOpacity(colour, 0.05));
      painter.drawRoundedRect(cap.adjusted(-spread, -spread, spread, spread), radius + spread,
                              radius + spread);
    }
    painter.setBrush(mixed(colour, Qt::black, 0.6));
    painter.drawRoundedRect(cap.translated(0, kTargetShadow), radius, radius);
    painter.setBrush(colour);
    painter.drawRoundedRect(cap, radius, radius);
    painter.setFont(fontAtSize(TextFamily::Interface, size * 0.6, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(cap, Qt::AlignCenter, label);
  });
}

void RocketPlayArea::paintTarget(QPainter& painter) {
  if (!m_inputs.target) return;
  if (m_inputs.target->text.size() > 1) {
    paintWord(painter);
    return;
  }
  const keyboard::KeyboardLayout& layout =
      m_inputs.layout ? *m_inputs.layout : keyboard::defaultLayout();
  const QString label = keyboard::keyLabel(m_inputs.target->text, layout);
  const QColor colour = m_inputs.hint ? m_palette.color(m_inputs.hint->finger)
                                      : gameColour(m_palette, GameColour::Ink);
  const int size = static_cast<int>(std::min(kTargetLargest, height() * 0.20));
  if (size <= 0) return;
  const QPixmap picture = targetPicture(label, colour, size);
  const double t = static_cast<double>(now());
  const PopIn pop = reduced() ? PopIn{} : targetPopIn(t - static_cast<double>(m_targetMs));
  const double drift = reduced() ? 0 : targetFloat(t - static_cast<double>(m_targetMs));
  const QSizeF pictureSize = QSizeF(picture.size()) / picture.devicePixelRatio();
  painter.save();
  painter.setOpacity(pop.opacity);
  painter.translate(width() / 2.0, height() * kTargetTop + pop.drop + drift);
  painter.scale(pop.scale, pop.scale);
  painter.drawPixmap(QPointF(-pictureSize.width() / 2, -pictureSize.height() / 2), picture);
  painter.restore();
}

void RocketPlayArea::paintWord(QPainter& painter) {
  const double t = static_cast<double>(now());
  const PopIn pop = reduced() ? PopIn{} : targetPopIn(t - static_cast<double>(m_targetMs));
  const double drift = reduced() ? 0 : targetFloat(t - static_cast<double>(m_targetMs));
  painter.save();
  painter.setOpacity(pop.opacity);
  painter.translate(width() / 2.0, height() * kTargetTop + pop.drop + drift);
  painter.scale(pop.scale, pop.scale);
  m_chips->paint(painter, QPointF(0, 0), WordChips::chipSizeFor(height()));
  painter.restore();
}

void RocketPlayArea::paintRocket(QPainter& painter) {
  const QRectF box = rocketBox(size());
  if (box.width() <= 0) return;
  const shell::ui::Palette& colours = m_palette;
  const double unit = box.width() / kRocketDrawingSize.width();
  const RocketPose pose = rocketPose();
  const double t = static_cast<double>(now());

  painter.save();
  painter.translate(box.left(), box.top() + pose.lift);
  // Tilt about the rocket's middle, stretch from its foot.
  painter.translate(box.width() / 2, box.height() / 2);
  painter.rotate(pose.tilt);
  painter.translate(-box.width() / 2, -box.height() / 2);
  painter.translate(0, box.height());
  painter.scale(1, pose.stretch);
  painter.translate(0, -box.height());

  if (!reduced()) {
    const QColor cloud = gameColour(colours, SpaceColour::Cloud);
    const double opacity = exhaustOpacity(m_speed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kExhaustPuffs; ++i) {
      const ExhaustPuff puff = exhaustPuff(i, t);
      if (puff.opacity <= 0) continue;
      painter.setBrush(withOpacity(cloud, puff.opacity * opacity));
      const double r = kPuffPx / 2 * puff.scale;
      painter.drawEllipse(QPointF(box.width() / 2, kPuffUnitsY * unit + puff.sink), r, r);
    }
  }

  painter.save();
  painter.scale(unit, unit);
  paintRocketFlame(painter, colours, shownFlameLength(),
                   reduced() ? Twinkle{1, 1} : flameFlicker(t));
  painter.restore();

  const QSize bodySize(static_cast<int>(std::ceil(box.width())),
                       static_cast<int>(std::ceil(kRocketBodyUnits * unit)));
  const QPixmap body =
      sharedDrawing(DrawingKey(u"rocket-body").add(gameColour(colours, SpaceColour::Body)),
                    bodySize, devicePixelRatioF(), [&](QPainter& p) {
                      p.setRenderHint(QPainter::Antialiasing);
                      p.scale(unit, unit);
                      paintRocketBody(p, colours);
                    });
  painter.drawPixmap(QPointF(0, 0), body);
  painter.restore();
}

void RocketPlayArea::paintCountdown(QPainter& painter) {
  if (m_inputs.countdown.isEmpty()) return;
  const bool launch = m_inputs.countdown.size() > 1;
  const double px = std::min(height() * (launch ? 0.16 : 0.3), launch ? 64.0 : 128.0);
  const PopIn pop =
      reduced() ? PopIn{} : countdownPopIn(static_cast<double>(now() - m_countdownMs));
  painter.save();
  painter.setOpacity(pop.opacity);
  painter.translate(width() / 2.0, height() / 2.0);
  painter.scale(pop.scale, pop.scale);
  painter.setFont(fontAtSize(TextFamily::Interface, px, QFont::Bold));
  painter.setPen(gameColour(m_palette, SpaceColour::Star));
  painter.drawText(QRectF(-width() / 2.0, -px, width(), 2 * px), Qt::AlignCenter,
                   m_inputs.countdown);
  painter.restore();
}

}  // namespace keystrel::games::ui
