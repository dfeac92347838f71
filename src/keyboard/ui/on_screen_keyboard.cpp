#include "keyboard/ui/on_screen_keyboard.h"

#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "keyboard/finger.h"
#include "keyboard/finger_keys.h"
#include "keyboard/key_label.h"
#include "keyboard/ui/key_button.h"
#include "shell/cubic_bezier.h"
#include "shell/palette_roles.h"
#include "shell/ui/cross_fade.h"
#include "shell/ui/drawing_cache.h"
#include "shell/ui/fonts.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"
#include "shell/ui/tween.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr double kColourChangeMs = 120;
constexpr double kLiftMs = 90;
constexpr double kShiftLegendOpacity = 0.6;
constexpr double kAltGrLegendOpacity = 0.55;
constexpr double kHomeBumpOpacity = 0.5;
constexpr int kPreferredWidth = 736;  // 46 rem
constexpr int kMinimumWidth = 240;

QString iconName(KeyIcon icon) {
  switch (icon) {
    case KeyIcon::Backspace:
      return QStringLiteral("delete");
    case KeyIcon::Enter:
      return QStringLiteral("corner-down-left");
    case KeyIcon::Shift:
      return QStringLiteral("arrow-big-up");
    case KeyIcon::Command:
      break;
  }
  return QStringLiteral("command");
}

QString accessibleKeyName(const KeyDefinition& key, const KeyboardLayout& layout, bool target) {
  QStringList parts{keyLabel(key.lower, layout)};
  if (const std::optional<Finger> finger = fingerForCode(key.code))
    parts.append(fingerName(*finger).toLower());
  if (target) parts.append(QStringLiteral("current target"));
  return parts.join(u", ");
}

// How far a key's drawing reaches beyond its cell: a ring needs the whole margin; the edge
// below, a lift or a push stay within two pixels.
double reachOf(const KeyColours& colours) {
  return colours.ring.alpha() > 0 ? OnScreenKeyboard::kMargin : 2;
}

}  // namespace

OnScreenKeyboard::OnScreenKeyboard(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                   const KeyboardLayout& layout, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_layout(&layout)
    , m_colourChange(new shell::ui::Tween(motion, kColourChangeMs, shell::kEaseOut, this))
    , m_lift(new shell::ui::Tween(motion, kLiftMs, shell::kEaseOut, this)) {
  installAccessibility();
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  m_colourChange->jumpTo(1);
  m_lift->jumpTo(1);
  connect(m_colourChange, &shell::ui::Tween::valueChanged, this, [this] { update(m_changing); });
  connect(m_lift, &shell::ui::Tween::valueChanged, this, [this] { update(m_changing); });
  shell::ui::repaintOnThemeChange(this, palette, [this] {
    m_coloursOfLook.clear();
    forgetKeptPictures();
    refreshLooks(false);
  });
  rebuildGeometry();
  refreshLooks(false);
}

void OnScreenKeyboard::setKeyboardLayout(const KeyboardLayout& layout) {
  if (m_layout == &layout) return;
  m_layout = &layout;
  rebuildGeometry();
  rebuildButtons();
  refreshLooks(false);
}

void OnScreenKeyboard::setHighlight(const KeyHighlight& highlight) {
  if (highlight == m_highlight) return;
  m_highlight = highlight;
  refreshLooks(true);
}

void OnScreenKeyboard::makeClickable(const QString& label) {
  m_clickable = true;
  setAccessibleName(label);
  rebuildButtons();
}

KeyLook OnScreenKeyboard::lookOf(const QString& code) const {
  for (qsizetype i = 0; i < m_geometry.keys.size(); ++i) {
    if (m_geometry.keys.at(i).key.code == code) return m_looks.at(i);
  }
  return {};
}

QRectF OnScreenKeyboard::keyboardRect() const {
  const double room = std::max(0.0, this->width() - 2 * kMargin);
  const double width = std::min(room, std::max(0.0, height() - 2 * kMargin) * kKeyboardAspect);
  const double height = keyboardHeightFor(width);
  return {(this->width() - width) / 2, (this->height() - height) / 2, width, height};
}

int OnScreenKeyboard::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(keyboardHeightFor(width - 2 * kMargin) + 2 * kMargin));
}

QSize OnScreenKeyboard::sizeHint() const {
  return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

QSize OnScreenKeyboard::minimumSizeHint() const {
  return {kMinimumWidth, heightForWidth(kMinimumWidth)};
}

QAccessible::Role OnScreenKeyboard::accessibleRole() const {
  return m_clickable ? QAccessible::Grouping : QAccessible::Graphic;
}

void OnScreenKeyboard::addAccessibleStates(QAccessible::State& state) const {
  // A drawing that only repeats what the hint says stays out of screen readers' way.
  if (!m_clickable) state.invisible = true;
}

void OnScreenKeyboard::resizeEvent(QResizeEvent*) {
  rebuildGeometry();
  placeButtons();
}

void OnScreenKeyboard::rebuildGeometry() {
  const double width = keyboardRect().width();
  if (m_geometryLayout == m_layout && m_geometry.size.width() == width) return;
  m_geometryLayout = m_layout;
  m_fonts = {};
  m_geometry =
      keyboardGeometry(*m_layout, width, [this](const QString& text, LegendFace face, double px) {
        return QFontMetricsF(legendFont(face, px)).horizontalAdvance(text);
      });
  forgetKeptPictures();
  // Every key moved or took new legends: a fade still running must repaint all of them, not
  // the keys where they stood before.
  m_changing = rect();
  update();
}

QFont OnScreenKeyboard::legendFont(LegendFace face, double px) {
  // A keyboard draws most of its legends at a few sizes.
  for (const auto& [kept, font] : m_fonts) {
    if (kept.first == face && kept.second == px) return font;
  }
  QFont font = face == LegendFace::Modifier
                   ? shell::ui::fontAtSize(shell::ui::TextFamily::Interface, px)
                   : shell::ui::fontAtSize(shell::ui::TextFamily::Mono, px, QFont::DemiBold);
  m_fonts.append({{face, px}, font});
  return font;
}

void OnScreenKeyboard::rebuildButtons() {
  qDeleteAll(m_buttons);
  m_buttons.clear();
  if (!m_clickable) return;
  for (const KeyPlacement& placement : m_geometry.keys) {
    if (placement.key.modifier) continue;
    auto* button = new KeyButton(m_palette, placement.key, this);
    connect(button, &KeyButton::clicked, this,
            [this, button] { Q_EMIT keySelected(button->key().code, button->key().lower); });
    button->show();
    m_buttons.append(button);
  }
  placeButtons();
  updateButtonNames();
}

void OnScreenKeyboard::placeButtons() {
  const QPointF origin = keyboardRect().topLeft();
  for (KeyButton* button : m_buttons) {
    for (const KeyPlacement& placement : m_geometry.keys) {
      if (placement.key.code == button->key().code) {
        button->place(placement.rect.translated(origin), placement.radius);
        break;
      }
    }
  }
}

void OnScreenKeyboard::updateButtonNames() {
  for (KeyButton* button : m_buttons) {
    shell::ui::renameForScreenReaders(
        button,
        accessibleKeyName(button->key(), *m_layout, m_highlight.targetCode == button->key().code));
  }
}

void OnScreenKeyboard::refreshLooks(bool animate) {
  const double colourProgress = m_colourChange->value();
  const double liftProgress = m_lift->value();
  const bool wasMoving = colourProgress < 1 || liftProgress < 1;
  QList<KeyColours> current = m_to;  // at rest every key shows where it was going
  if (wasMoving) {
    for (qsizetype i = 0; i < m_to.size(); ++i)
      current[i] = blended(m_from.at(i), m_to.at(i), colourProgress, liftProgress);
  }
  const QList<KeyColours> previousTo = std::exchange(m_to, {});

  m_looks.clear();
  for (const KeyPlacement& placement : m_geometry.keys) {
    const KeyLook look = keyLook(placement.key.code, placement.key.modifier, m_highlight);
    m_looks.append(look);
    KeyColours colours = coloursOf(look, placement.key.modifier);
    // Under reduced motion keys keep their place and only change colour.
    if (m_motion.reducedMotion()) colours.offsetY = 0;
    m_to.append(colours);
  }
  const bool canAnimate = animate && current.size() == m_to.size();
  m_changing = QRect();
  if (current.size() == m_to.size()) {
    const QPointF origin = keyboardRect().topLeft();
    for (qsizetype i = 0; i < m_to.size(); ++i) {
      // A key cut short mid-fade is drawn as two pictures, which its blended colours may not
      // tell apart from where it is going: it still changes.
      const bool moving = wasMoving && m_from.at(i) != previousTo.at(i);
      if (!moving && current.at(i) == m_to.at(i)) continue;
      const double reach = std::max({reachOf(m_from.at(i)), reachOf(previousTo.at(i)),
                                     reachOf(current.at(i)), reachOf(m_to.at(i))});
      const QRectF key = drawnRect(m_geometry.keys.at(i)).translated(origin);
      m_changing |= key.adjusted(-reach, -reach, reach, reach).toAlignedRect();
    }
  } else {
    m_changing = rect();
  }
  m_from = canAnimate ? current : m_to;
  if (canAnimate) {
    m_colourChange->jumpTo(0);
    m_lift->jumpTo(0);
    m_colourChange->animateTo(1);
    m_lift->animateTo(1);
  } else {
    m_colourChange->jumpTo(1);
    m_lift->jumpTo(1);
  }
  updateButtonNames();
  update(m_changing);
}

KeyColours OnScreenKeyboard::coloursOf(const KeyLook& look, bool modifier) {
  // A keystroke asks again for every key's colours; there are only a few dozen looks.
  const auto optionalIndex = [](const auto& value) {
    return value ? static_cast<int>(*value) + 1 : 0;
  };
  const int id = static_cast<int>(look.state) | optionalIndex(look.feedback) << 3 |
                 optionalIndex(look.finger) << 5 | int(modifier) << 9 |
                 int(m_highlight.colorized) << 10;
  const auto found = m_coloursOfLook.constFind(id);
  if (found != m_coloursOfLook.constEnd()) return *found;
  const KeyColours colours = keyColours(m_palette, look, m_highlight.colorized, modifier);
  m_coloursOfLook.insert(id, colours);
  return colours;
}

void OnScreenKeyboard::paintEvent(QPaintEvent* event) {
  if (m_geometry.keys.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF origin = keyboardRect().topLeft();
  painter.translate(origin);
  const double colourProgress = m_colourChange->value();
  const double liftProgress = m_lift->value();
  const QRegion& dirty = event->region();
  const auto needed = [&](qsizetype i) {
    const double reach = std::max(reachOf(m_from.at(i)), reachOf(m_to.at(i)));
    // A tall Enter's lower cell is drawn with its upper cell.
    if (m_geometry.keys.at(i).key.join == KeyJoin::Up) return false;
    const QRectF key = drawnRect(m_geometry.keys.at(i)).translated(origin);
    return dirty.intersects(key.adjusted(-reach, -reach, reach, reach).toAlignedRect());
  };
  // Targets last, so their rings lie over the neighbouring keys.
  for (qsizetype i = 0; i < m_geometry.keys.size(); ++i) {
    if (m_looks.at(i).state != KeyState::Target && needed(i))
      paintKey(painter, i, colourProgress, liftProgress);
  }
  for (qsizetype i = 0; i < m_geometry.keys.size(); ++i) {
    if (m_looks.at(i).state == KeyState::Target && needed(i))
      paintKey(painter, i, colourProgress, liftProgress);
  }
}

void OnScreenKeyboard::paintKey(QPainter& painter, qsizetype index, double colourProgress,
                                double offsetProgress) {
  const KeyColours& from = m_from.at(index);
  const KeyColours& to = m_to.at(index);
  const double offsetY = from.offsetY + (to.offsetY - from.offsetY) * offsetProgress;
  shell::ui::paintCrossFade(
      painter, from, to, colourProgress, from.ring.alpha() > 0 && to.ring.alpha() == 0,
      [&](const KeyColours& colours) {
        const KeyPicture picture = renderedKey(index, colours);
        painter.drawPixmap(picture.origin + QPointF(0, offsetY), picture.pixmap);
      });
}

void OnScreenKeyboard::forgetKeptPictures() {
  m_kept = QList<std::array<KeptPicture, 2>>(m_geometry.keys.size());
}

OnScreenKeyboard::KeyPicture OnScreenKeyboard::renderedKey(qsizetype index,
                                                           const KeyColours& colours) {
  if (m_keptRatio != devicePixelRatioF()) {
    m_keptRatio = devicePixelRatioF();
    forgetKeptPictures();
  }
  std::array<KeptPicture, 2>& kept = m_kept[index];
  for (const KeptPicture& each : kept) {
    if (!each.picture.pixmap.isNull() && each.colours == colours) return each.picture;
  }
  const KeyPlacement& placement = m_geometry.keys.at(index);
  const QColor ringGap = m_palette.color(ColourRole::KeyFace);
  shell::ui::DrawingKey key = shell::ui::DrawingKey(u"key")
                                  .add(m_layout->id)
                                  .add(placement.key.code)
                                  .add(m_geometry.size.width())
                                  .add(colours.face)
                                  .add(colours.border)
                                  .add(colours.text)
                                  .add(colours.edge)
                                  .add(colours.ring)
                                  .add(ringGap);
  // As small as the look allows: most keys are drawn without a ring.
  const double reach = reachOf(colours);
  const QRectF drawn = drawnRect(placement);
  const QPointF corner = drawn.topLeft() - QPointF(reach, reach);
  const QPointF origin(std::floor(corner.x()), std::floor(corner.y()));
  const QSizeF size = drawn.size() + QSizeF(2 * reach + 2, 2 * reach + 2);
  QPixmap pixmap = shell::ui::sharedDrawing(
      std::move(key), size.toSize(), devicePixelRatioF(), [&](QPainter& keyPainter) {
        keyPainter.setRenderHint(QPainter::Antialiasing);
        // Drawn in place; a lift or push moves the whole picture.
        KeyColours still = colours;
        still.offsetY = 0;
        const QRectF rect = placement.rect.translated(-origin);
        const double radius = placement.radius;
        const QRectF joined =
            placement.joined.isEmpty() ? QRectF() : placement.joined.translated(-origin);
        paintKeyBody(keyPainter, rect, radius, still, ringGap, joined);
        if (placement.key.dead) paintHatching(keyPainter, rect, radius, colours.border);
        paintLegends(keyPainter, placement, -origin, colours.text);
      });
  kept[1] = std::move(kept[0]);
  kept[0] = {colours, {pixmap, origin}};
  return {std::move(pixmap), origin};
}

void OnScreenKeyboard::paintLegends(QPainter& painter, const KeyPlacement& placement,
                                    const QPointF& offset, const QColor& text) {
  const KeyLegends& legends = placement.legends;
  if (placement.key.icon && !legends.icon.isEmpty()) {
    const int size = static_cast<int>(legends.icon.width());
    const QPixmap pixmap = shell::ui::lineIcon(iconName(*placement.key.icon), text, size,
                                               painter.device()->devicePixelRatioF());
    painter.drawPixmap(legends.icon.translated(offset), pixmap, QRectF(pixmap.rect()));
  }
  painter.setPen(text);
  const auto draw = [&](const std::optional<KeyLegend>& legend, double opacity) {
    if (!legend) return;
    painter.setOpacity(opacity);
    painter.setFont(legendFont(legend->face, legend->px));
    painter.drawText(legend->rect.translated(offset), legend->align, legend->text);
  };
  draw(legends.main, 1.0);
  draw(legends.shift, kShiftLegendOpacity);
  draw(legends.altGr, kAltGrLegendOpacity);
  if (!legends.homeBump.isEmpty()) {
    painter.setOpacity(kHomeBumpOpacity);
    painter.fillRect(legends.homeBump.translated(offset), text);
  }
  painter.setOpacity(1.0);
}

}  // namespace keystrel::keyboard::ui
