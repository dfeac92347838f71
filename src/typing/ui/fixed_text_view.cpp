/*
 * Runs a typing session over one fixed passage and shows its speed and accuracy as figures above
 * the text. Actions reach apply() through the driver's callback; it changes the session first,
 * then hands the session's state to the typing area and rewrites the figures. A timer rewrites the
 * figures between actions while the session runs, and restart() puts session, timer, area and
 * figures back together.
 */
#include "typing/ui/fixed_text_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "typing/formatters.h"
#include "typing/ui/typing_area.h"
#include "typing/ui/typing_area_style.h"

namespace keystrel::typing::ui {
namespace {

constexpr int kTickMs = 250;

constexpr shell::ui::TextStyle kFigureText{20.0, QFont::DemiBold, shell::ColourRole::Foreground,
                                           shell::ui::TextFamily::Mono};

QLabel* figureLabel(const shell::ui::Palette& palette, QWidget* parent) {
  auto* label = new QLabel(parent);
  shell::ui::applyTextStyle(label, palette, kFigureText);
  return label;
}

}  // namespace

FixedTextView::FixedTextView(const core::Clock& clock, shell::ui::Motion& motion,
                             const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_session(kWarmUpPassage, clock)
    , m_driver([this](const TypingAction& action) { apply(action); },
               [this] { return m_session.isOver(); })
    , m_area(new TypingArea(motion, typingAreaStyle(palette), this))
    , m_speed(figureLabel(palette, this))
    , m_accuracy(figureLabel(palette, this))
    , m_restart(new shell::ui::Button(palette, QStringLiteral("Start again"),
                                      shell::ui::kOutlineButton, shell::ui::kSmallButton, this)) {
  m_area->setDriver(&m_driver);
  m_area->setInstructions(QStringLiteral(
      "Type the passage. Mistakes stay marked until you erase them with Backspace."));
  m_area->setState(m_session.state());
  // Tab can reach the button but a click does not focus it, so the pointer never moves the
  // keyboard focus from the passage to the button.
  m_restart->setFocusPolicy(Qt::TabFocus);

  auto* figures = new QHBoxLayout;
  figures->setSpacing(24);
  figures->addWidget(m_speed);
  figures->addWidget(m_accuracy);
  figures->addStretch(1);
  figures->addWidget(m_restart);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(24);
  column->addLayout(figures);
  column->addWidget(m_area);

  connect(m_restart, &QAbstractButton::clicked, this, &FixedTextView::restart);
  connect(&palette, &shell::ui::Palette::changed, this, &FixedTextView::recolour);
  recolour();
  m_tick.setInterval(kTickMs);
  connect(&m_tick, &QTimer::timeout, this, &FixedTextView::showFigures);
  showFigures();
}

FixedTextView::~FixedTextView() = default;

void FixedTextView::apply(const TypingAction& action) {
  m_session.apply(action);
  m_area->setState(m_session.state());
  // Starting an active QTimer begins its interval anew, so without the isActive() check every
  // action would push the next timeout back by another 250 ms.
  if (m_session.state().status == TypingStatus::Running && !m_tick.isActive()) m_tick.start();
  if (m_session.isOver()) m_tick.stop();
  showFigures();
}

void FixedTextView::showFigures() {
  const LiveStats stats = m_session.stats();
  m_speed->setText(QStringLiteral("%1 wpm").arg(stats.wpm));
  m_accuracy->setText(QStringLiteral("%1% accuracy").arg(formatOneDecimal(stats.accuracy)));
}

// Runs once from the constructor and again on each palette change. Only WindowText is replaced in
// the copied palette, so the labels keep their other colours.
void FixedTextView::recolour() {
  m_area->setStyle(typingAreaStyle(m_palette));
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, m_palette.color(shell::ColourRole::Foreground));
  m_speed->setPalette(colours);
  m_accuracy->setPalette(colours);
}

// The tick is stopped here and not started again: apply() does that once an action leaves the new
// run in the Running state. Focus goes to the input so typing can begin at once.
void FixedTextView::restart() {
  m_session.restart();
  m_tick.stop();
  m_area->setState(m_session.state());
  m_area->input()->setFocus(Qt::OtherFocusReason);
  showFigures();
}

}  // namespace keystrel::typing::ui
