#include "keyboard/ui/practice_aids_panel.h"

#include <QPainter>
#include <QPainterPath>

#include "keyboard/practice_aids_layout.h"
#include "keyboard/ui/hand_caption.h"
#include "keyboard/ui/hand_drawing.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/palette.h"
#include "typing/test_settings_value.h"

namespace keystrel::keyboard::ui {
namespace {

constexpr int kPadding = 16;
constexpr int kCaptionGap = 12;
constexpr int kPreferredWidth = 1100;

}  // namespace

PracticeAidsPanel::PracticeAidsPanel(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_settings(new typing::TestSettingsValue(context.records, context.wallClock, this))
    , m_leftHand(new HandDrawing(context.palette, context.motion, HandSide::Left, this))
    , m_keyboard(new OnScreenKeyboard(context.palette, context.motion,
                                      context.preferences.currentLayout(), this))
    , m_rightHand(new HandDrawing(context.palette, context.motion, HandSide::Right, this))
    , m_caption(new HandCaption(context.palette, this)) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  connect(m_settings, &typing::TestSettingsValue::changed, this, &PracticeAidsPanel::refresh);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &PracticeAidsPanel::refresh);
  connect(&context.palette, &shell::ui::Palette::changed, this, [this] {
    m_well.forget();
    update();
  });
  refresh();
}

void PracticeAidsPanel::setHint(const std::optional<KeyTarget>& hint) {
  if (hint == m_hint) return;
  m_hint = hint;
  refresh();
}

void PracticeAidsPanel::setPressed(const std::optional<QString>& code,
                                   std::optional<PressFeedback> feedback) {
  m_pressedCode = code;
  m_feedback = feedback;
  refresh();
}

void PracticeAidsPanel::refresh() {
  const typing::TestSettings settings = m_settings->settings();
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  const bool visible = settings.showKeyboard || settings.showHandGuide;
  setVisible(visible);

  KeyHighlight highlight;
  if (m_hint) {
    highlight.targetCode = m_hint->code;
    highlight.shiftFinger = m_hint->shiftFinger;
    highlight.altGr = m_hint->altGr;
  }
  highlight.colorized = settings.colorKeys;
  highlight.pressedCode = m_pressedCode;
  highlight.pressFeedback = m_feedback;
  m_keyboard->setKeyboardLayout(layout);
  m_keyboard->setHighlight(highlight);
  m_keyboard->setVisible(settings.showKeyboard);

  const std::optional<Finger> finger =
      m_hint ? std::optional<Finger>(m_hint->finger) : std::nullopt;
  const std::optional<Finger> shiftFinger = m_hint ? m_hint->shiftFinger : std::nullopt;
  const bool altGr = m_hint && m_hint->altGr;
  m_leftHand->setFingers(finger, shiftFinger);
  m_rightHand->setFingers(finger, altGr ? std::optional<Finger>(Finger::Thumb) : shiftFinger);
  m_caption->setCaption(
      {finger, shiftFinger, altGr, m_hint ? std::optional<QString>(m_hint->key) : std::nullopt},
      layout);
  for (QWidget* part : {static_cast<QWidget*>(m_leftHand), static_cast<QWidget*>(m_rightHand),
                        static_cast<QWidget*>(m_caption)}) {
    part->setVisible(settings.showHandGuide);
  }
  updateGeometry();
  placeParts();
}

int PracticeAidsPanel::heightForWidth(int width) const {
  const typing::TestSettings settings = m_settings->settings();
  const PracticeAidsRow row =
      practiceAidsRow(width - 2 * kPadding, settings.showKeyboard, settings.showHandGuide);
  const int caption = settings.showHandGuide ? kCaptionGap + m_caption->sizeHint().height() : 0;
  return static_cast<int>(std::ceil(row.height)) + caption + 2 * kPadding;
}

QSize PracticeAidsPanel::sizeHint() const {
  return {kPreferredWidth, heightForWidth(kPreferredWidth)};
}

void PracticeAidsPanel::resizeEvent(QResizeEvent*) {
  placeParts();
}

void PracticeAidsPanel::placeParts() {
  const typing::TestSettings settings = m_settings->settings();
  const PracticeAidsRow row =
      practiceAidsRow(width() - 2 * kPadding, settings.showKeyboard, settings.showHandGuide);
  const QPointF origin(kPadding, kPadding);
  m_leftHand->setGeometry(row.leftHand.translated(origin).toRect());
  const double margin = OnScreenKeyboard::kMargin;
  m_keyboard->setGeometry(
      row.keyboard.translated(origin).adjusted(-margin, -margin, margin, margin).toRect());
  m_rightHand->setGeometry(row.rightHand.translated(origin).toRect());
  const int captionTop = kPadding + static_cast<int>(std::ceil(row.height)) + kCaptionGap;
  m_caption->setGeometry(kPadding, captionTop, width() - 2 * kPadding,
                         m_caption->sizeHint().height());
}

void PracticeAidsPanel::paintEvent(QPaintEvent*) {
  m_well.paint(*this, [this](QPainter& painter) { paintWell(painter); });
}

void PracticeAidsPanel::paintWell(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF well = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(well, shell::ui::kRadiusExtraLarge, shell::ui::kRadiusExtraLarge);
  painter.fillPath(path, m_context.palette.color(shell::ColourRole::Well));
  // Sunken: a shade along the inside of the top edge.
  painter.save();
  painter.setClipPath(path);
  QLinearGradient shade(well.topLeft(), well.topLeft() + QPointF(0, 6));
  const QColor shadow = m_context.palette.color(shell::ColourRole::WellShadow);
  shade.setColorAt(0, shadow);
  QColor clear = shadow;
  clear.setAlpha(0);
  shade.setColorAt(1, clear);
  painter.fillRect(QRectF(well.topLeft(), QSizeF(well.width(), 6)), shade);
  painter.restore();
  painter.strokePath(path, QPen(m_context.palette.color(shell::ColourRole::Border), 1));
}

}  // namespace keystrel::keyboard::ui
