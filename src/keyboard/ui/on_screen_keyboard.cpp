/*
 * Draws a keyboard layout scaled to the widget and fades its keys from one look to the next.
 * rebuildGeometry turns the layout and width into key placements, refreshLooks turns the highlight
 * into a look and colours for each key, and paintEvent draws cached pictures of the result. The
 * placements, m_looks and m_keys are parallel lists sharing one index, so new placements with
 * another key count need refreshLooks before anything can be painted. Fade steps come back through
 * repaintChanging, which repaints only the keys in motion. Once makeClickable is called, buttons
 * are also laid over the keys that are not modifiers.
 */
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
#include "shell/ui/item_fades.h"
#include "shell/ui/line_icon.h"
#include "shell/ui/motion.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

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

// Joins the key's label, its finger if it has one, and a note when it is the target, separated by
// commas.
QString accessibleKeyName(const KeyDefinition& key, const KeyboardLayout& layout, bool target) {
  QStringList parts{keyLabel(key.lower, layout)};
  if (const std::optional<Finger> finger = fingerForCode(key.code))
    parts.append(fingerName(*finger).toLower());
  if (target) parts.append(QStringLiteral("current target"));
  return parts.join(u", ");
}

// How far a key's drawing reaches beyond its cell: a ring needs the whole margin; the edge
// below, a lift or a push stay within two pixels.
bool hasRing(const KeyColours& colours) {
  return colours.ring.alpha() > 0;
}

double reachOf(const KeyColours& colours) {
  return hasRing(colours) ? OnScreenKeyboard::kMargin : 2;
}

// Whether two looks draw the same picture: a lift or push only moves it.
bool sameLook(KeyColours a, KeyColours b) {
  // Both parameters are copies, so clearing their offsets does not touch the caller's colours.
  // refreshLooks relies on this comparison to keep the picture of a key that only moves.
  a.offsetY = b.offsetY = 0;
  return a == b;
}

}  // namespace

// The widget keeps the address of the layout, not a copy, so the layout must outlive it. Fades
// last 120 ms, the longer of the two times; the lift is over after 90.
OnScreenKeyboard::OnScreenKeyboard(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                                   const KeyboardLayout& layout, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_motion(motion)
    , m_layout(&layout)
    , m_fades(new shell::ui::ItemFades(motion, std::max(kColourChangeMs, kLiftMs), this)) {
  installAccessibility();
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Without this flag Qt layouts would not ask heightForWidth, and the keyboard would not get a
  // height that suits its width.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  connect(m_fades, &shell::ui::ItemFades::stepped, this, &OnScreenKeyboard::repaintChanging);
  shell::ui::repaintOnThemeChange(this, palette, [this] {
    // Cached colours are keyed by look and not by theme, so they must go before refreshLooks asks
    // for them again.
    m_coloursOfLook.clear();
    forgetPictures();
    refreshLooks(false);
  });
  rebuildGeometry();
  refreshLooks(false);
}

void OnScreenKeyboard::setKeyboardLayout(const KeyboardLayout& layout) {
  // Layouts are compared by address, so a different object counts as a new layout even with equal
  // contents.
  if (m_layout == &layout) return;
  m_layout = &layout;
  // The buttons and looks are both made from the placements, so the geometry has to be rebuilt
  // first.
  rebuildGeometry();
  rebuildButtons();
  refreshLooks(false);
}

void OnScreenKeyboard::setHighlight(const KeyHighlight& highlight) {
  if (highlight == m_highlight) return;
  m_highlight = highlight;
  refreshLooks(true);
}

void OnScreenKeyboard::setBackdrop(shell::ColourRole role) {
  m_backdrop.set(*this, role);
}

// Also turns the widget from a drawing hidden from screen readers into a named group, since
// accessibleRole and addAccessibleStates look at m_clickable.
void OnScreenKeyboard::makeClickable(const QString& label) {
  m_clickable = true;
  setAccessibleName(label);
  rebuildButtons();
}

// Gives a default look for a code that the layout does not have.
KeyLook OnScreenKeyboard::lookOf(const QString& code) const {
  for (qsizetype i = 0; i < m_geometry.keys.size(); ++i) {
    if (m_geometry.keys.at(i).key.code == code) return m_looks.at(i);
  }
  return {};
}

// The largest keyboard of the fixed aspect that fits inside the margins, centred: the width is the
// smaller of the room across and what the height allows. A widget smaller than its margins gives
// zero, not a negative size.
QRectF OnScreenKeyboard::keyboardRect() const {
  const double room = std::max(0.0, this->width() - 2 * kMargin);
  const double width = std::min(room, std::max(0.0, height() - 2 * kMargin) * kKeyboardAspect);
  const double height = keyboardHeightFor(width);
  return {(this->width() - width) / 2, (this->height() - height) / 2, width, height};
}

int OnScreenKeyboard::heightForWidth(int width) const {
  // Rounded up, because a height short by a fraction would make keyboardRect narrow the keyboard
  // to fit.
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
  // Placements are relative to the keyboard's corner, so a resize that only moves the drawing
  // changes none of them. The corner is added when painting and when placing buttons.
  if (m_geometryLayout == m_layout && m_geometry.size.width() == width) return;
  m_geometryLayout = m_layout;
  // Legend sizes follow the width, so fonts kept for the old size would only pile up.
  m_fonts = {};
  // Text is measured with the same legendFont that paintLegends draws with, so the room worked out
  // here matches what is drawn.
  m_geometry =
      keyboardGeometry(*m_layout, width, [this](const QString& text, LegendFace face, double px) {
        return QFontMetricsF(legendFont(face, px)).horizontalAdvance(text);
      });
  forgetPictures();
  // Every key may have moved or taken new legends: draw them all again where they are now.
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
    // Modifiers get no button, so keySelected is never emitted for them.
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

// Matches by key code and not by index, because the skipped modifiers make the button list shorter
// than the placements.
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

// The name says whether the key is the target, so this has to run after a change of highlight as
// well as after new buttons.
void OnScreenKeyboard::updateButtonNames() {
  for (KeyButton* button : m_buttons) {
    shell::ui::renameForScreenReaders(
        button,
        accessibleKeyName(button->key(), *m_layout, m_highlight.targetCode == button->key().code));
  }
}

// Works out each key's look and colours again and repaints only the area of the keys that changed.
// Fades run only if the caller asks for them and the key count is unchanged; otherwise running
// fades are dropped and keys take their new look at once. An equal count may still mean another
// layout, but rebuildGeometry has then already thrown away the old pictures.
void OnScreenKeyboard::refreshLooks(bool animate) {
  const bool sameKeys = m_keys.size() == m_geometry.keys.size();
  if (!sameKeys) m_keys = QList<KeyFade>(m_geometry.keys.size());
  if (m_picturesRatio != devicePixelRatioF()) forgetPictures();
  const bool canAnimate = animate && sameKeys;
  if (!canAnimate) {
    m_fades->setCount(m_keys.size());
    m_changingKeys.clear();
    for (KeyFade& key : m_keys)
      key.from = {};
  }
  QRegion changing = sameKeys ? QRegion() : QRegion(rect());
  const QPointF origin = keyboardRect().topLeft();
  m_looks.clear();
  for (qsizetype i = 0; i < m_geometry.keys.size(); ++i) {
    const KeyPlacement& placement = m_geometry.keys.at(i);
    const KeyLook look = keyLook(placement.key.code, placement.key.modifier, m_highlight);
    // Appended before the loop can skip an unchanged key, so m_looks keeps the same indexes as the
    // placements.
    m_looks.append(look);
    KeyColours colours = coloursOf(look, placement.key.modifier);
    // Under reduced motion keys keep their place and only change colour.
    if (m_motion.reducedMotion()) colours.offsetY = 0;
    KeyFade& key = m_keys[i];
    // A key on its way to the same look goes on as it was.
    if (sameKeys && key.to == colours) continue;
    // The area covered so far is repainted too, or remains of an old ring or lift would stay on
    // screen.
    const QRectF before = key.area;
    if (canAnimate) {
      // It goes on from what it shows now: a change cut short is kept as it looks, so no
      // colour between two looks is ever drawn from the key's shapes.
      shell::ui::PlacedPicture shown = pictureOf(i);
      // True when an earlier fade is still under way. A key changed again after 60 of its 120 ms
      // has its half-way blend frozen into one picture, and the new fade starts from that.
      const bool moving = m_fades->isChanging(i) && !key.from.isNull();
      if (moving) {
        shown = shell::ui::frozenCrossFade(key.from, shown, colourProgress(i),
                                           key.fromHalo && !hasRing(key.to));
      }
      // Has to be read before the fade restarts and from and to are replaced, since offsetOf works
      // from all three.
      key.fromOffset = offsetOf(i);
      // The starting picture counts as having a ring if the look being left has one, or if an
      // unfinished fade still shows part of an older one.
      key.fromHalo = (moving && key.fromHalo && colourProgress(i) < 1) || hasRing(key.to);
      key.from = std::move(shown);
      m_fades->start(i);
      if (!m_fades->isChanging(i)) {
        key.from = {};  // under reduced motion
      } else if (!m_changingKeys.contains(i)) {
        m_changingKeys.append(i);
      }
    }
    // Pictures are drawn without their offset, so a key that is only lifted or pushed keeps the
    // one it has.
    if (!sameLook(key.to, colours)) key.toPicture = {};
    key.to = colours;
    // areaOf reads both from and to, so it comes after they are set.
    key.area = areaOf(i);
    changing |= before.translated(origin).toAlignedRect();
    changing |= key.area.translated(origin).toAlignedRect();
  }
  updateButtonNames();
  update(changing);
}

// Runs at each step of the fades. The region is collected before finished keys leave the list, so
// their last repaint still covers the wider area they had while fading.
void OnScreenKeyboard::repaintChanging() {
  const QPointF origin = keyboardRect().topLeft();
  QRegion changing;
  for (const qsizetype i : std::as_const(m_changingKeys))
    changing |= m_keys.at(i).area.translated(origin).toAlignedRect();
  // A key whose change has ended is drawn at its end this once, then only as its look.
  m_changingKeys.removeIf([this](qsizetype i) {
    if (m_fades->isChanging(i)) return false;
    m_keys[i].from = {};
    m_keys[i].area = areaOf(i);
    return true;
  });
  update(changing);
}

double OnScreenKeyboard::colourProgress(qsizetype index) const {
  return m_fades->progress(index, kColourChangeMs, shell::kEaseOut);
}

// Eased over the shorter lift time, so a key reaches its place before its colours settle. Going
// from -2 to 1, at an eased progress of 0.5 it stands at -2 + 3 * 0.5 = -0.5. Without a fade it is
// simply at its final offset.
double OnScreenKeyboard::offsetOf(qsizetype index) const {
  const KeyFade& key = m_keys.at(index);
  if (key.from.isNull()) return key.to.offsetY;
  const double progress = m_fades->progress(index, kLiftMs, shell::kEaseOut);
  return key.fromOffset + (key.to.offsetY - key.fromOffset) * progress;
}

// Joins the new look at its final offset with the fading picture at its starting offset, relative
// to the keyboard's corner.
QRectF OnScreenKeyboard::areaOf(qsizetype index) const {
  const KeyFade& key = m_keys.at(index);
  QRectF area = QRectF(pictureRect(index, key.to)).translated(0, key.to.offsetY);
  if (!key.from.isNull()) area |= QRectF(key.from.rect()).translated(0, key.fromOffset);
  return area;
}

KeyColours OnScreenKeyboard::coloursOf(const KeyLook& look, bool modifier) {
  // A keystroke asks again for every key's colours; there are only a few dozen looks.
  const auto optionalIndex = [](const auto& value) {
    return value ? static_cast<int>(*value) + 1 : 0;
  };
  // Packs the look into one number: state in bits 0 to 2, feedback in 3 and 4, finger in 5 to 8,
  // then one bit each for modifier and colorized. Optional values are stored plus one so that 0
  // means none: state 1, no feedback, finger 3 and colorized give 1 + (4 << 5) + 1024 = 1153. An
  // enum that outgrows its bits would make different looks share colours.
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
  // Between rebuildGeometry and refreshLooks the lists can differ in length, and indexing one by
  // the other would run past its end.
  if (m_geometry.keys.isEmpty() || m_keys.size() != m_geometry.keys.size()) return;
  if (m_picturesRatio != devicePixelRatioF()) forgetPictures();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF origin = keyboardRect().topLeft();
  // Rectangle by rectangle: Qt draws a picture clipped to a rectangle on its fast path, and
  // clipped to any other shape line by line.
  for (const QRect& dirty : event->region()) {
    // The clip and the backdrop use widget coordinates, so the shift left by the previous
    // rectangle is undone first.
    painter.resetTransform();
    painter.setClipRect(dirty);
    m_backdrop.paint(painter, dirty, m_palette);
    painter.translate(origin);
    // Key areas are relative to the keyboard's corner, so the dirty rectangle is moved into the
    // same coordinates for the test.
    const QRectF area = QRectF(dirty).translated(-origin);
    const auto needed = [&](qsizetype i) {
      // A tall Enter's lower cell is drawn with its upper cell.
      return m_geometry.keys.at(i).key.join != KeyJoin::Up && m_keys.at(i).area.intersects(area);
    };
    // Targets last, so their rings lie over the neighbouring keys.
    for (const bool targets : {false, true}) {
      for (qsizetype i = 0; i < m_geometry.keys.size(); ++i) {
        if ((m_looks.at(i).state == KeyState::Target) == targets && needed(i)) paintKey(painter, i);
      }
    }
  }
}

void OnScreenKeyboard::paintKey(QPainter& painter, qsizetype index) {
  const shell::ui::PlacedPicture& to = pictureOf(index);
  const KeyFade& key = m_keys.at(index);
  const double offsetY = offsetOf(index);
  // Both pictures of a fade are drawn at the same current offset, so they move as one key.
  const auto draw = [&](const shell::ui::PlacedPicture& picture) {
    painter.drawPixmap(QPointF(picture.origin) + QPointF(0, offsetY), picture.pixmap);
  };
  if (key.from.isNull()) {
    draw(to);
    return;
  }
  shell::ui::paintCrossFade(painter, key.from, to, colourProgress(index),
                            key.fromHalo && !hasRing(key.to), draw);
}

void OnScreenKeyboard::forgetPictures() {
  m_picturesRatio = devicePixelRatioF();
  // A new layout's keys take their looks next.
  if (m_keys.size() != m_geometry.keys.size()) return;
  for (qsizetype i = 0; i < m_keys.size(); ++i) {
    KeyFade& key = m_keys[i];
    // Dropping the starting picture ends the fade for this key: from here on it is drawn at its
    // final colours and offset.
    key.from = {};
    key.toPicture = {};
    key.area = areaOf(i);
  }
}

// Rendered on first use and kept until the look or geometry changes. The reference points into
// m_keys, so it must not be held while that list is resized.
const shell::ui::PlacedPicture& OnScreenKeyboard::pictureOf(qsizetype index) {
  KeyFade& key = m_keys[index];
  if (key.toPicture.isNull()) key.toPicture = renderedKey(index, key.to);
  return key.toPicture;
}

QRect OnScreenKeyboard::pictureRect(qsizetype index, const KeyColours& colours) const {
  // As small as the look allows: most keys are drawn without a ring.
  const double reach = reachOf(colours);
  const QRectF drawn = drawnRect(m_geometry.keys.at(index));
  const QPointF corner = drawn.topLeft() - QPointF(reach, reach);
  // Rounding the corner down to whole pixels can move it by almost one, and the 2 extra pixels of
  // size make up for that. With a reach of 2, a 40 by 38 key at (10.4, 5.7) gives a 46 by 44
  // picture at (8, 3), which ends at x = 54 while the drawing needs 52.4.
  const QPoint origin(static_cast<int>(std::floor(corner.x())),
                      static_cast<int>(std::floor(corner.y())));
  return {origin, (drawn.size() + QSizeF(2 * reach + 2, 2 * reach + 2)).toSize()};
}

shell::ui::PlacedPicture OnScreenKeyboard::renderedKey(qsizetype index, const KeyColours& colours) {
  const KeyPlacement& placement = m_geometry.keys.at(index);
  const QColor ringGap = m_palette.color(ColourRole::KeyFace);
  // The key must hold everything that affects the picture, or keys that look different would share
  // one. The vertical offset is left out on purpose, as it is applied when the picture is drawn.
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
  const QRect area = pictureRect(index, colours);
  const QPointF origin = area.topLeft();
  QPixmap pixmap = shell::ui::sharedDrawing(
      std::move(key), area.size(), devicePixelRatioF(), [&](QPainter& keyPainter) {
        keyPainter.setRenderHint(QPainter::Antialiasing);
        // Drawn in place; a lift or push moves the whole picture.
        KeyColours still = colours;
        still.offsetY = 0;
        const QRectF rect = placement.rect.translated(-origin);
        const double radius = placement.radius;
        const QRectF joined =
            placement.joined.isEmpty() ? QRectF() : placement.joined.translated(-origin);
        // The order puts the hatching of a dead key over its body and the legends over both.
        paintKeyBody(keyPainter, rect, radius, still, ringGap, joined);
        if (placement.key.dead) paintHatching(keyPainter, rect, radius, colours.border);
        paintLegends(keyPainter, placement, -origin, colours.text);
      });
  return {std::move(pixmap), area.topLeft()};
}

void OnScreenKeyboard::paintLegends(QPainter& painter, const KeyPlacement& placement,
                                    const QPointF& offset, const QColor& text) {
  const KeyLegends& legends = placement.legends;
  if (placement.key.icon && !legends.icon.isEmpty()) {
    const int size = static_cast<int>(legends.icon.width());
    // The icon is made for the pixel ratio of the device being painted, here the key's pixmap, so
    // it stays sharp on dense screens.
    const QPixmap pixmap = shell::ui::lineIcon(iconName(*placement.key.icon), text, size,
                                               painter.device()->devicePixelRatioF());
    painter.drawPixmap(legends.icon.translated(offset), pixmap, QRectF(pixmap.rect()));
  }
  painter.setPen(text);
  // Legends are optional, and a missing one is skipped. Each call sets its own opacity, which is
  // why full opacity is restored at the end.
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
