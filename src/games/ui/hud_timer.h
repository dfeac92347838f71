#pragma once

#include <functional>
#include <optional>

#include <QPointer>
#include <QtGlobal>

#include "core/timer_group.h"
#include "games/hud_clock.h"
#include "shell/ui/controls/accessible_phrase.h"

class QLabel;

namespace keystrel::core {
class Timers;
}
namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::games::ui {

// The thin rail along the bottom of the head-up display, filled as a timed session runs.
class HudRail : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 3;

  explicit HudRail(const shell::ui::Palette& palette, QWidget* parent = nullptr);
  // Hidden when none.
  void setFilled(std::optional<double> filled);
  std::optional<double> filled() const { return m_filled; }

  QSize sizeHint() const override { return {0, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const shell::ui::Palette& m_palette;
  std::optional<double> m_filled;
};

// The head-up display's clock: "Time" counting down a timed session, "Session" counting up an
// endless one. It reads the playing time on the next frame and every 250 ms while playing,
// and holds the last reading otherwise.
class HudTimer : public shell::ui::AccessiblePhrase {
  Q_OBJECT

 public:
  static constexpr qint64 kReadEveryMs = 250;

  HudTimer(const shell::ui::Palette& palette, core::Timers& timers, QWidget* parent = nullptr);

  void setSession(int durationSeconds, std::function<qint64()> playingMs);
  void setPlaying(bool playing);
  // The rail the clock fills; the screen places it along the display's bottom.
  void setRail(HudRail* rail);

  const HudClock& clock() const { return m_clock; }

 private:
  void read();
  void readSoon(qint64 delayMs);
  void show(const HudClock& clock);

  core::TimerGroup m_timers;
  QLabel* m_label;
  QLabel* m_time;
  QPointer<HudRail> m_rail;
  int m_durationSeconds = 0;
  std::function<qint64()> m_playingMs;
  bool m_playing = false;
  HudClock m_clock;
};

}  // namespace keystrel::games::ui
