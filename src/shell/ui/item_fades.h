#pragma once

#include <vector>

#include "shell/cubic_bezier.h"
#include "shell/ui/animation.h"

namespace keystrel::shell::ui {

// The changes of many items, each on its own time: an item's change runs for `durationMs`
// from when it starts, and a new change of one item leaves the others' under way, so they
// end on time and stop asking for frames. Under reduced motion a change ends as it starts.
class ItemFades : public Animation {
  Q_OBJECT

 public:
  ItemFades(Motion& motion, double durationMs, QObject* parent = nullptr);

  // Every item at rest.
  void setCount(qsizetype count);
  void start(qsizetype item);
  bool isChanging(qsizetype item) const;
  // How far the item's change has come, 0 to 1 along `easing`, for a part of it that takes
  // `durationMs` (at most the whole change's): 1 at rest.
  double progress(qsizetype item, double durationMs, CubicBezier easing) const;

 Q_SIGNALS:
  // Each frame while an item changes, the last as the last change ends.
  void stepped();

 private:
  void advance(qint64 nowMs) override;
  qint64 nextFrameInMs(qint64 nowMs) const override;
  void settle() override;

  double m_durationMs;
  std::vector<qint64> m_startMs;  // far in the past at rest
  qint64 m_nowMs = 0;             // where the items were last shown
  qint64 m_lastEndMs = 0;
};

}  // namespace keystrel::shell::ui
