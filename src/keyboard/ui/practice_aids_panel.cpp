/*
 * Shows the on-screen keyboard and two hand drawings in a row with a caption below, and drives all
 * of them from one cue. A change of settings or layout goes through refresh, which sets visibility
 * and geometry and then the highlights; a new cue goes through showCue alone and moves nothing.
 * The height follows from the width through rowFor, capped by m_heightLimit, which fitToPage works
 * out from the page's spare room. Measuring and placing both use rowFor, so the reported height
 * and the placed parts agree.
 */
#include "keyboard/ui/practice_aids_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include "keyboard/practice_aid_settings.h"
#include "keyboard/practice_aids_layout.h"
#include "keyboard/ui/hand_caption.h"
#include "keyboard/ui/hand_drawing.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/colour.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/page_room.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr int kPadding = shell::ui::kSpace4;
constexpr int kCaptionGap = shell::ui::kSpace3;
constexpr int kPreferredWidth = 1100;

}  // namespace

PracticeAidsPanel::PracticeAidsPanel(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_settings(new PracticeAidSettingsValue(context.records, context.wallClock, this))
    , m_leftHand(new HandDrawing(context.palette, context.motion, HandSide::Left, this))
    , m_keyboard(new OnScreenKeyboard(context.palette, context.motion,
                                      context.preferences.currentLayout(), this))
    , m_rightHand(new HandDrawing(context.palette, context.motion, HandSide::Right, this))
    , m_caption(new HandCaption(context.palette, this))
    , m_room(new shell::ui::PageRoom(this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // They lie on the well's flat middle, clear of its edge and shade: each fills its own
  // background, so their animations never repaint the well.
  m_keyboard->setBackdrop(shell::ColourRole::Well);
  m_leftHand->setBackdrop(shell::ColourRole::Well);
  m_rightHand->setBackdrop(shell::ColourRole::Well);
  m_caption->setBackdrop(shell::ColourRole::Well);
  connect(m_settings, &records::StoredValue::changed, this, &PracticeAidsPanel::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &PracticeAidsPanel::refresh);
  connect(m_room, &shell::ui::PageRoom::changed, this, &PracticeAidsPanel::fitToPage);
  // The cached well holds the old theme's colours, so it has to be dropped when the theme changes.
  shell::ui::repaintOnThemeChange(this, context.palette, [this] { m_well.forget(); });
  // The signals report only later changes, so the first state is read here, once every part
  // exists.
  refresh();
}

void PracticeAidsPanel::setCue(const PracticeAidsCue& cue) {
  if (cue == m_cue) return;
  m_cue = cue;
  showCue();
}

void PracticeAidsPanel::refresh() {
  const PracticeAidSettings settings = *m_settings->value();
  setVisible(settings.showKeyboard || settings.showHandGuide);
  m_colorKeys = settings.colorKeys;
  m_keyboard->setKeyboardLayout(m_context.preferences.currentLayout());
  m_keyboard->setVisible(settings.showKeyboard);
  for (QWidget* part : {static_cast<QWidget*>(m_leftHand), static_cast<QWidget*>(m_rightHand),
                        static_cast<QWidget*>(m_caption)}) {
    part->setVisible(settings.showHandGuide);
  }
  // The hint may now differ, so the parent layout is told. The parts are also placed directly,
  // because no resize event comes when the panel keeps its size.
  updateGeometry();
  placeParts();
  showCue();
}

// Without a hint the target fields keep their defaults and the hands get no fingers, while the
// pressed key and its feedback are still passed on.
void PracticeAidsPanel::showCue() {
  const std::optional<KeyTarget>& hint = m_cue.hint;
  KeyHighlight highlight;
  if (hint) {
    highlight.targetCode = hint->code;
    highlight.shiftFinger = hint->shiftFinger;
    highlight.altGr = hint->altGr;
  }
  highlight.colorized = m_colorKeys;
  highlight.pressedCode = m_cue.pressedCode;
  highlight.pressFeedback = m_cue.feedback;
  m_keyboard->setHighlight(highlight);

  const std::optional<Finger> finger = hint ? std::optional<Finger>(hint->finger) : std::nullopt;
  const std::optional<Finger> shiftFinger = hint ? hint->shiftFinger : std::nullopt;
  const bool altGr = hint && hint->altGr;
  m_leftHand->setFingers(finger, shiftFinger);
  // Both hands get the same two values, except that AltGr gives the right hand its thumb in place
  // of the Shift finger. For a hint with both, the left hand still gets the Shift finger.
  m_rightHand->setFingers(finger, altGr ? std::optional<Finger>(Finger::Thumb) : shiftFinger);
  m_caption->setCaption(
      {finger, shiftFinger, altGr, hint ? std::optional<QString>(hint->key) : std::nullopt},
      m_context.preferences.currentLayout());
}

PracticeAidsRow PracticeAidsPanel::rowFor(int width, std::optional<int> heightLimit) const {
  const PracticeAidSettings settings = *m_settings->value();
  // The limit is for the whole panel, but the row function wants the row alone. If the padding
  // were 16 and the caption took 40, a limit of 300 would leave 300 - 32 - 40 = 228.
  const double maxHeight = heightLimit ? *heightLimit - 2 * kPadding - captionHeight()
                                       : std::numeric_limits<double>::infinity();
  return practiceAidsRow(width - 2 * kPadding, settings.showKeyboard, settings.showHandGuide,
                         maxHeight);
}

// Includes the gap above the caption, so both vanish together when the hand guide is off.
int PracticeAidsPanel::captionHeight() const {
  return m_settings->value()->showHandGuide ? kCaptionGap + m_caption->sizeHint().height() : 0;
}

int PracticeAidsPanel::heightFor(int width, std::optional<int> heightLimit) const {
  const PracticeAidsRow row = rowFor(width, heightLimit);
  // Rounded up as in placeParts, so at this height the caption ends exactly kPadding above the
  // bottom edge.
  return static_cast<int>(std::ceil(row.height)) + captionHeight() + 2 * kPadding;
}

int PracticeAidsPanel::heightForWidth(int width) const {
  return heightFor(width, m_heightLimit);
}

// Turns spare room into a cap on the height. With a natural height of 400, no cap and a spare of
// -60, wanted is 340, which becomes the cap. If the spare later reads 80, wanted is 340 + 80 =
// 420, no longer below 400, so the cap is lifted. A hidden panel or an unknown spare also lifts
// it.
void PracticeAidsPanel::fitToPage() {
  const std::optional<int> spare = m_room->spare();
  std::optional<int> limit;
  if (spare && isVisible()) {
    const int natural = heightFor(width(), std::nullopt);
    const int wanted = heightForWidth(width()) + *spare;
    if (wanted < natural) limit = wanted;
  }
  // Once the spare room settles at 0, wanted equals the current height and the cap stays as it is,
  // so no further layout is requested.
  if (limit == m_heightLimit) return;
  m_heightLimit = limit;
  updateGeometry();
  placeParts();
}

QSize PracticeAidsPanel::sizeHint() const {
  return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

void PracticeAidsPanel::resizeEvent(QResizeEvent* event) {
  // The natural height depends on the width, not on the height given, so a change of height alone,
  // such as one caused by the cap, only places the parts again.
  if (event->size().width() != event->oldSize().width()) fitToPage();
  placeParts();
}

void PracticeAidsPanel::placeParts() {
  const PracticeAidsRow row = rowFor(width(), m_heightLimit);
  const QPointF origin(kPadding, kPadding);
  m_leftHand->setGeometry(row.leftHand.translated(origin).toRect());
  const double margin = OnScreenKeyboard::kMargin;
  // The widget is larger than its place in the row by the margin on each side, which leaves the
  // keys at the row's size and puts the room for ring and lift outside it.
  m_keyboard->setGeometry(
      row.keyboard.translated(origin).adjusted(-margin, -margin, margin, margin).toRect());
  m_rightHand->setGeometry(row.rightHand.translated(origin).toRect());
  const int captionTop = kPadding + static_cast<int>(std::ceil(row.height)) + kCaptionGap;
  m_caption->setGeometry(kPadding, captionTop, width() - 2 * kPadding,
                         m_caption->sizeHint().height());
}

void PracticeAidsPanel::paintEvent(QPaintEvent* event) {
  m_well.paint(*this, event->region(), [this](QPainter& painter) { paintWell(painter); });
}

void PracticeAidsPanel::paintWell(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  // Half a pixel inwards, the one-pixel border covers whole pixels: at a width of 100 its centre
  // lines run at 0.5 and 99.5.
  const QRectF well = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(well, shell::ui::kRadiusExtraLarge, shell::ui::kRadiusExtraLarge);
  painter.fillPath(path, m_context.palette.color(shell::ColourRole::Well));
  // Sunken: a shade along the inside of the top edge.
  painter.save();
  // The clip keeps the shade's square corners inside the rounded ones. It is lifted before the
  // border is stroked, since it would cut off the outer half of that line.
  painter.setClipPath(path);
  QLinearGradient shade(well.topLeft(), well.topLeft() + QPointF(0, 6));
  const QColor shadow = m_context.palette.color(shell::ColourRole::WellShadow);
  shade.setColorAt(0, shadow);
  shade.setColorAt(1, shell::ui::withOpacity(shadow, 0));
  painter.fillRect(QRectF(well.topLeft(), QSizeF(well.width(), 6)), shade);
  painter.restore();
  painter.strokePath(path, QPen(m_context.palette.color(shell::ColourRole::Border), 1));
}

}  // namespace keystrel::keyboard::ui
