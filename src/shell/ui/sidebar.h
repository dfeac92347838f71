#pragma once

#include <QList>
#include <QWidget>

#include "shell/screens.h"

class QLabel;

namespace keystrel::shell::ui {

class Motion;
class Palette;
class SidebarEntry;
class Tween;

// The navigation down the left of the window: 48 px closed, 256 px open.
class Sidebar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClosedWidth = 48;
  static constexpr int kOpenWidth = 256;

  Sidebar(const Palette& palette, Motion& motion, QWidget* parent = nullptr);

  bool isOpen() const { return m_open; }
  // Changes width over 0.2 s, at once when `animate` is false or motion is reduced.
  void setOpen(bool open, bool animate = true);
  void setCurrent(ScreenId topLevel);
  const QList<SidebarEntry*>& entries() const { return m_entries; }

 Q_SIGNALS:
  void chosen(keystrel::shell::ScreenId screen);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SidebarEntry* addEntry(ScreenId screen);

  const Palette& m_palette;
  Tween* m_width;
  QList<SidebarEntry*> m_entries;
  QWidget* m_logo;
  QLabel* m_learningHeading;
  bool m_open = true;
};

}  // namespace keystrel::shell::ui
