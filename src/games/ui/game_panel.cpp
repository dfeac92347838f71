/*
 * Lays a modal panel over a stage widget, above a blurred still of that stage. Opening takes the
 * still and starts the entry spring; the spring's value and the overlay's fade meet in onEntry,
 * which sets the effect's opacity and scale and asks for a new layout, where panelGeometry reads
 * the same spring for the drop. Event filters on the stage and the body keep the panel's place and
 * height current. The backdrop is a picture and doesn't follow the stage by itself, so resizes and
 * palette changes have to retake it.
 */
#include "games/ui/game_panel.h"

#include <algorithm>

#include <QEvent>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "games/game_colours.h"
#include "games/ui/game_palette.h"
#include "shell/ui/box_blur.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/fonts.h"
#include "shell/ui/palette.h"
#include "shell/ui/scroll_bar_style.h"
#include "shell/ui/spring.h"

namespace keystrel::games::ui {
namespace {

using shell::ui::kBaseTextPx;

constexpr double kFadeMs = 200.0;
constexpr shell::SpringShape kEntrySpring{380, 28, 1};
constexpr double kEntryDropPx = 14;
constexpr double kEntryScale = 0.97;
constexpr double kBackdropTint = 0.25;
constexpr double kBackdropBlurPx = 2;
constexpr int kPadding = shell::ui::kSpace6;
constexpr int kGap = shell::ui::kSpace4;

constexpr shell::ui::OverlayPanelStyle kSurfaceStyle{
    shell::ui::kRadius2ExtraLarge, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge,
    shell::ColourRole::Card, shell::ColourRole::Border};

// The panel's surface, in the games' own panel colour.
class GameSurface : public shell::ui::OverlayPanel {
 public:
  explicit GameSurface(const shell::ui::Palette& palette)
      : OverlayPanel(palette, kSurfaceStyle), m_palette(palette) {}

 protected:
  // The base painting isn't called: the fill comes from the games' own table, while radius and
  // border still come from the style.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel in, so that the 1 px outline, centred on the path, isn't cut off at the
    // widget's edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), style().radius,
                         style().radius);
    painter.fillPath(shape, gameColour(m_palette, GameColour::Panel));
    painter.setPen(QPen(m_palette.color(style().border), 1.0));
    painter.drawPath(shape);
  }

 private:
  const shell::ui::Palette& m_palette;
};

}  // namespace

// Draws the panel faded and scaled about its centre while it springs in; off at rest, since
// it draws the panel off screen first.
class PanelEntryEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

  void setLook(double opacity, double scale) {
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    m_scale = scale;
    // The comparison is exact. It holds at rest because an entry of exactly 1 makes onEntry's
    // scale exactly 1.
    setEnabled(m_opacity < 1.0 || m_scale != 1.0);
    update();
  }

 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    // The logical size, not the pixel size, gives the right centre on dense screens: 800 pixels at
    // ratio 2 cover 400.
    const QRectF place(offset, pixmap.deviceIndependentSize());
    painter->save();
    painter->setOpacity(m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(place.center());
    painter->scale(m_scale, m_scale);
    painter->translate(-place.center());
    painter->drawPixmap(offset, pixmap);
    painter->restore();
  }

 private:
  double m_opacity = 1;
  double m_scale = 1;
};

GamePanel::GamePanel(const shell::ui::Palette& palette, shell::ui::Motion& motion, QWidget& page,
                     QWidget& stage, GamePanelSize size, const QString& title)
    : Overlay(palette, motion, &page, new GameSurface(palette), kFadeMs, shell::kEase,
              shell::ui::OverlayKind::Clear)
    , m_palette(palette)
    , m_size(size)
    , m_stage(&stage)
    , m_scroll(new QScrollArea(panel()))
    , m_body(new QWidget())
    , m_column(new QVBoxLayout(m_body))
    , m_title(shell::ui::sectionHeading(palette, title, m_body))
    , m_contents(new QVBoxLayout())
    , m_entry(new shell::ui::Spring(motion, kEntrySpring, 0.001, this))
    , m_effect(new PanelEntryEffect(panel())) {
  // Neither way of closing is left to the base class; keyPressEvent reports Escape as a signal
  // instead.
  setClosesOnEscape(false);
  setClosesOnOutsideClick(false);
  m_title->setWordWrap(true);
  panel()->setAccessibleName(title);

  QVBoxLayout* column = m_column;
  column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  column->setSpacing(kGap);
  column->addWidget(m_title);
  m_contents->setSpacing(kGap);
  column->addLayout(m_contents);
  column->addStretch();

  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  m_scroll->setWidgetResizable(true);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  shell::ui::useThemedScrollBars(*m_scroll, palette);
  // The body was made without a parent; the scroll area owns it from here on.
  m_scroll->setWidget(m_body);
  m_scroll->viewport()->setAutoFillBackground(false);
  // Has to come after setWidget, which switches the body's background fill on; the fill would hide
  // the surface painted behind it.
  m_body->setAutoFillBackground(false);
  auto* surface = new QVBoxLayout(panel());
  surface->setContentsMargins(0, 0, 0, 0);
  surface->addWidget(m_scroll);

  m_effect->setEnabled(false);
  panel()->setGraphicsEffect(m_effect);
  stage.installEventFilter(this);
  m_body->installEventFilter(this);
  connect(m_entry, &shell::ui::Spring::valueChanged, this, &GamePanel::onEntry);
  connect(this, &Overlay::opened, this, [this] {
    takeBackdrop();
    // Starts from 0 at each opening, since the spring rests at 1 after the last one.
    m_entry->animateFrom(0.0, 1.0);
  });
  // After the stage has taken the new colours.
  connect(&palette, &shell::ui::Palette::changed, this, &GamePanel::takeBackdropSoon);
}

GamePanel::~GamePanel() = default;

int GamePanel::maxWidth(GamePanelSize size) {
  switch (size) {
    case GamePanelSize::Small:
      return static_cast<int>(24 * kBaseTextPx);
    case GamePanelSize::Medium:
      return static_cast<int>(28 * kBaseTextPx);
    case GamePanelSize::Large:
      break;
  }
  return static_cast<int>(46 * kBaseTextPx);
}

void GamePanel::setTitle(const QString& title) {
  m_title->setText(title);
  panel()->setAccessibleName(title);
}

QString GamePanel::title() const {
  return m_title->text();
}

void GamePanel::addContent(QWidget* content) {
  m_contents->addWidget(content);
}

void GamePanel::addAboveTitle(QWidget* widget) {
  // The count is also the next free index, so widgets stand above the title in the order they were
  // added: the first at 0, the second at 1, the title then at 2.
  m_column->insertWidget(m_aboveTitle++, widget);
}

QRect GamePanel::stageRect() const {
  // With the stage destroyed, the whole overlay stands in for it. Otherwise the host must be an
  // ancestor of the stage, as mapTo requires.
  if (!m_stage) return rect();
  return {m_stage->mapTo(host(), QPoint(0, 0)), m_stage->size()};
}

// The progress is ignored because the drop follows the spring. Width is settled first, since the
// wrapped title's height depends on it. In a stage 600 high a body wanting 700 gets 600 - 32 = 568
// and scrolls, with its top 16 below the stage's.
QRect GamePanel::panelGeometry(const QRect& area, double) const {
  const QRect stage = stageRect().intersected(area);
  const int width = std::max(0, std::min(maxWidth(m_size), stage.width() - 2 * kStageMargin));
  const int wanted =
      m_body->hasHeightForWidth() ? m_body->heightForWidth(width) : m_body->sizeHint().height();
  const int height = std::max(0, std::min(wanted, stage.height() - 2 * kStageMargin));
  // 14 px low at entry 0, 7 at 0.5 and in place at 1; a spring that runs past 1 lifts the panel
  // slightly.
  const int drop = static_cast<int>(std::lround((1.0 - m_entry->value()) * kEntryDropPx));
  return {stage.left() + (stage.width() - width) / 2,
          stage.top() + (stage.height() - height) / 2 + drop, width, height};
}

void GamePanel::progressChanged(double progress) {
  m_fade = progress;
  onEntry();
}

void GamePanel::onEntry() {
  const double entry = m_entry->value();
  // The lower of the two values sets the opacity, so a fade running back down with the entry at 1
  // dims the panel without shrinking it. The scale goes from 0.97 at entry 0 through 0.985 at 0.5
  // to 1.
  m_effect->setLook(std::min(m_fade, entry), kEntryScale + (1.0 - kEntryScale) * entry);
  relayout();
}

bool GamePanel::returnsFocusTo(const QWidget& widget) const {
  return m_stage && (&widget == m_stage || m_stage->isAncestorOf(&widget));
}

bool GamePanel::eventFilter(QObject* watched, QEvent* event) {
  const bool stageMoved =
      watched == m_stage && (event->type() == QEvent::Resize || event->type() == QEvent::Move);
  if (stageMoved && isOpen()) {
    // Only a new size makes the picture stale; after a move the same one is drawn at the new
    // place.
    if (event->type() == QEvent::Resize) takeBackdropSoon();
    relayout();
  } else if (watched == m_body && event->type() == QEvent::LayoutRequest) {
    // Contents that change their size hint post this event, and the panel's height is worked out
    // from the body.
    relayout();
  }
  return Overlay::eventFilter(watched, event);
}

void GamePanel::takeBackdropSoon() {
  // Ten resizes before the timer fires still give one grab.
  if (m_backdropDue) return;
  m_backdropDue = true;
  QTimer::singleShot(0, this, [this] {
    m_backdropDue = false;
    // The panel may have closed since the timer was set. Being the timer's context, a destroyed
    // panel never gets the call.
    if (isOpen()) takeBackdrop();
  });
}

void GamePanel::takeBackdrop() {
  if (!m_stage || m_stage->size().isEmpty()) {
    // Without a picture paintEvent lays only the tint.
    m_backdrop = QImage();
    return;
  }
  const QImage still = m_stage->grab().toImage();
  // The blur works on device pixels: 2 logical pixels are 4 at ratio 2. The ratio is then set on
  // the result so that it is drawn at the stage's logical size.
  m_backdrop = shell::ui::blurred(still, kBackdropBlurPx * still.devicePixelRatio());
  m_backdrop.setDevicePixelRatio(still.devicePixelRatio());
  update();
}

void GamePanel::paintEvent(QPaintEvent* event) {
  {
    // The block ends this painter before the base class paints, as a widget can have only one
    // active painter at a time.
    QPainter painter(this);
    painter.setOpacity(m_fade);
    const QRect stage = stageRect();
    if (!m_backdrop.isNull()) painter.drawImage(stage.topLeft(), m_backdrop);
    painter.fillRect(stage,
                     shell::ui::withOpacity(gameColour(m_palette, GameColour::Ink), kBackdropTint));
  }
  Overlay::paintEvent(event);
}

void GamePanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isOpen()) {
    Q_EMIT escapePressed();
    event->accept();
    return;
  }
  Overlay::keyPressEvent(event);
}

}  // namespace keystrel::games::ui
