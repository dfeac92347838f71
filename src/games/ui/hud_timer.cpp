/*
 * Shows a session's time as a label, a figure and, if one is set, a rail. Readings go through
 * read(), which asks the session's function for the time played and passes the resulting clock to
 * show() for the labels, the spoken name and the rail. While playing, a timer chain repeats this;
 * setSession and setRail refresh the display without touching the chain.
 */
#include "games/ui/hud_timer.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/ui/controls/text_style.h"
#include "shell/ui/palette.h"
#include "shell/ui/theme_repaint.h"

namespace keystrel::games::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kCaption{12.0, QFont::Medium, ColourRole::MutedForeground};
constexpr shell::ui::TextStyle kFigure{20.0, QFont::DemiBold, ColourRole::Foreground,
                                       shell::ui::TextFamily::Mono};

}  // namespace

HudRail::HudRail(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  setFixedHeight(kHeight);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Needed here, since setFilled returns early for an empty value while m_filled is still empty.
  hide();
  shell::ui::repaintOnThemeChange(this, palette);
}

void HudRail::setFilled(std::optional<double> filled) {
  if (filled == m_filled) return;
  m_filled = filled;
  setVisible(filled.has_value());
  update();
}

void HudRail::paintEvent(QPaintEvent*) {
  if (!m_filled) return;
  QPainter painter(this);
  painter.fillRect(rect(), m_palette.color(ColourRole::Muted));
  // At 0.25 a rail 400 wide is filled for 100.
  painter.fillRect(QRectF(0, 0, width() * *m_filled, height()),
                   m_palette.color(ColourRole::Primary));
}

HudTimer::HudTimer(const shell::ui::Palette& palette, core::Timers& timers, QWidget* parent)
    : AccessiblePhrase(parent)
    , m_timers(timers)
    , m_label(new QLabel(this))
    , m_time(new QLabel(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_label);
  column->addWidget(m_time);
  shell::ui::applyTextStyle(m_label, palette, kCaption);
  shell::ui::applyTextStyle(m_time, palette, kFigure);
  show(hudClock(0, 0));
}

void HudTimer::setSession(int durationSeconds, std::function<qint64()> playingMs) {
  m_durationSeconds = durationSeconds;
  m_playingMs = std::move(playingMs);
  read();
}

void HudTimer::setPlaying(bool playing) {
  if (playing == m_playing) return;
  m_playing = playing;
  // Drops the pending reading, so that pausing and resuming can't leave two chains running.
  m_timers.cancelAll();
  if (playing) readSoon(0);
}

void HudTimer::setRail(HudRail* rail) {
  m_rail = rail;
  // A rail that arrives late takes the current reading at once.
  if (m_rail) m_rail->setFilled(m_clock.filled);
}

void HudTimer::readSoon(qint64 delayMs) {
  m_timers.start(delayMs, [this] {
    read();
    // Checked again after the reading, which runs the session's function.
    if (m_playing) readSoon(kReadEveryMs);
  });
}

void HudTimer::read() {
  // Calling an empty std::function would throw, so before a session is set the time played counts
  // as 0.
  show(hudClock(m_durationSeconds, m_playingMs ? m_playingMs() : 0));
}

void HudTimer::show(const HudClock& clock) {
  m_clock = clock;
  m_label->setText(clock.label);
  m_time->setText(clock.time);
  shell::ui::renameForScreenReaders(this, clock.label + QLatin1Char(' ') + clock.time);
  if (m_rail) m_rail->setFilled(clock.filled);
}

}  // namespace keystrel::games::ui
