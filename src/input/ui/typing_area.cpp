/*
 * Stacks the passage, the input and the focus prompt in one widget and keeps them in step.
 * setState hands the text and marks to the passage, scrolls to the caret's line and tells the
 * input where the caret is. Focus and session status together decide whether the passage is
 * dimmed, and a single tween drives the blur, the fade and the prompt. The font size follows the
 * window, which is watched by an event filter from show to hide.
 */
#include "input/ui/typing_area.h"

#include <cmath>

#include <QEvent>

#include "input/passage_layout.h"
#include "input/ui/focus_prompt.h"
#include "input/ui/passage_dim_effect.h"
#include "input/ui/passage_view.h"
#include "input/ui/typing_input.h"
#include "shell/cubic_bezier.h"
#include "shell/ui/compact_window.h"
#include "shell/ui/motion.h"
#include "shell/ui/tween.h"
#include "shell/ui/window_keys.h"

namespace keystrel::input::ui {

TypingArea::TypingArea(shell::ui::Motion& motion, const TypingAreaStyle& style, QWidget* parent)
    : QWidget(parent)
    , m_motion(motion)
    , m_passage(new PassageView(motion, this))
    , m_input(new TypingInput(this))
    , m_prompt(new FocusPrompt(this))
    , m_dimEffect(new PassageDimEffect(TypingAreaStyle::kDimmedOpacity,
                                       TypingAreaStyle::kDimmedBlurPx, this))
    , m_scroll(
          new shell::ui::Tween(motion, TypingAreaStyle::kScrollGlideMs, shell::kEaseInOut, this))
    , m_dim(new shell::ui::Tween(motion, TypingAreaStyle::kDimFadeMs, shell::kEase, this)) {
  // The height is fixed to what sizeHint returns, so whatever changes the line count or the font
  // must call updateGeometry.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  m_passage->setGraphicsEffect(m_dimEffect);
  m_passage->setAccessibleName(QStringLiteral("Passage"));
  m_passage->setStyle(style);
  m_prompt->setStyle(style);
  m_prompt->hide();

  connect(m_input, &TypingInput::focusChanged, this, &TypingArea::updateDimmed);
  // Another width or font size renumbers the lines, so the old offset means nothing in the new
  // layout and the scroll jumps instead of gliding.
  connect(m_passage, &PassageView::layoutChanged, this, [this] { updateScroll(true); });
  connect(m_scroll, &shell::ui::Tween::valueChanged, m_passage, &PassageView::setScrollTop);
  connect(m_dim, &shell::ui::Tween::valueChanged, this, [this](double amount) {
    m_dimEffect->setAmount(amount);
    m_prompt->setOpacity(amount);
    // The prompt stays visible while it fades out and is hidden only when the amount reaches 0.
    m_prompt->setVisible(amount > 0);
  });
  shell::ui::WindowKeys::listen(
      *this,
      [this](const input::KeyEvent& key, input::KeyFocus focus) {
        return refocusFromWindow(key, focus);
      },
      m_input);
}

TypingArea::~TypingArea() = default;

void TypingArea::setDriver(input::TypingInputDriver* driver) {
  m_input->setDriver(driver);
}

void TypingArea::setState(const input::TypingState& state) {
  m_status = state.status;
  const bool showCaret = state.status != input::TypingStatus::Finished;
  const bool windowMoved = m_passage->setContent(state.text, state.progress.statusString,
                                                 state.progress.cursor, showCaret);
  // Comes after setContent because it reads the caret's line from the updated layout. When the
  // window has moved, lines have gone from the top and a glide would sweep over unrelated text,
  // hence the jump.
  updateScroll(windowMoved);
  // Screen readers can read the passage the keystrokes are judged against.
  if (m_passage->accessibleDescription() != state.text)
    m_passage->setAccessibleDescription(state.text);
  // The caret rectangle is in the passage's coordinates and is shifted into this widget's.
  m_input->setCaretRect(m_passage->caretRect().translated(m_passage->pos()));
  // Finishing lifts the dimming even though the focus has not changed.
  updateDimmed();
}

void TypingArea::setLines(int lines) {
  m_lines = std::max(1, lines);
  updateGeometry();
}

void TypingArea::setInstructions(const QString& instructions) {
  m_input->setAccessibleDescription(instructions);
}

void TypingArea::setStyle(const TypingAreaStyle& style) {
  m_passage->setStyle(style);
  m_prompt->setStyle(style);
}

QWidget* TypingArea::input() const {
  return m_input;
}

qreal TypingArea::scrollTarget() const {
  return m_scroll->target();
}

QSize TypingArea::sizeHint() const {
  // Rounded up so that the last line is not cut: 3 lines of 43.5 need 130.5, giving 131.
  return {640, static_cast<int>(std::ceil(m_lines * m_passage->lineHeight()))};
}

QSize TypingArea::minimumSizeHint() const {
  return {200, sizeHint().height()};
}

void TypingArea::updateScroll(bool jump) {
  const qreal target = passageScrollTop(m_passage->caretLine(), m_passage->lineHeight());
  if (jump) {
    m_scroll->jumpTo(target);
  } else if (passageScrollShouldMove(m_scroll->target(), target)) {
    // The check uses the tween's target, not its present value, so further keystrokes on the same
    // line do not restart a glide under way.
    m_scroll->animateTo(target);
  }
}

void TypingArea::updateDimmed() {
  const bool dimmed = !m_input->hasFocus() && m_status != input::TypingStatus::Finished;
  // Without this check, each keystroke's setState would ask the tween to animate again.
  if (dimmed == m_dimmed) return;
  m_dimmed = dimmed;
  m_dim->animateTo(dimmed ? 1.0 : 0.0);
}

void TypingArea::updateFontSize() {
  const qreal size =
      shell::ui::isCompactWindow(this) ? TypingAreaStyle::kCompactFontPx : TypingAreaStyle::kFontPx;
  if (size == m_passage->fontPixelSize()) return;
  // Emits layoutChanged, which already jumps the scroll to the new line height; what remains is to
  // ask the parent layout for the new height.
  m_passage->setFontPixelSize(size);
  updateGeometry();
}

void TypingArea::placeChildren() {
  // Passage and input cover the same area, and the prompt is raised above both.
  m_passage->setGeometry(rect());
  m_input->setGeometry(rect());
  const QSize prompt = m_prompt->sizeHint();
  m_prompt->setGeometry(
      QRect(QPoint((width() - prompt.width()) / 2, (height() - prompt.height()) / 2), prompt));
  m_prompt->raise();
}

void TypingArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeChildren();
}

void TypingArea::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The widget may have been moved to another window while hidden, so the filter is settled at
  // each show. When this widget is itself the window, no filter is installed.
  if (QWidget* top = window(); top != m_watchedWindow) {
    if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = top;
    if (top && top != this) top->installEventFilter(this);
  }
  updateFontSize();
  placeChildren();
  m_input->setFocus(Qt::OtherFocusReason);
  // Needed as well as the focus signal: in an inactive window setFocus may give no focus change,
  // yet the passage has to be dimmed.
  updateDimmed();
}

void TypingArea::hideEvent(QHideEvent* event) {
  if (m_watchedWindow) m_watchedWindow->removeEventFilter(this);
  m_watchedWindow = nullptr;
  QWidget::hideEvent(event);
}

bool TypingArea::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_watchedWindow) {
    if (event->type() == QEvent::Resize) updateFontSize();
  }
  // The window's events are only observed and go on to their usual handling.
  return QWidget::eventFilter(watched, event);
}

// A typing key that reaches the window itself (no control has the focus) brings the focus
// back to the input, and the key is typed there.
bool TypingArea::refocusFromWindow(const input::KeyEvent& key, input::KeyFocus focus) {
  if (focus.on != input::KeyFocusOn::Window || !input::typesOneCharacter(key)) return false;
  m_input->setFocus(Qt::OtherFocusReason);
  // The key press went to the window, so moving the focus alone would lose it; it is handed to the
  // input directly.
  m_input->typeKey(key);
  return true;
}

}  // namespace keystrel::input::ui
