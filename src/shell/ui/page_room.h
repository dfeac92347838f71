#pragma once

#include <optional>

#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

namespace keystrel::shell::ui {

// How much height the page a widget sits in has to spare in the visible part of its
// scrolling area: negative when the page is taller than the view. For parts whose size
// follows the space given, so they can take what is left before the page has to scroll.
class PageRoom : public QObject {
  Q_OBJECT

 public:
  explicit PageRoom(QWidget* inside);

  // None while the widget is not in a scrolling page.
  std::optional<int> spare() const;

 Q_SIGNALS:
  // The view was resized or something on the page changed its size.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void findPage();

  QWidget* m_inside;
  QPointer<QScrollArea> m_area;
  // What the filter watches, as plain objects: events still come while they are destroyed,
  // when they are no longer a view or a page.
  QPointer<QObject> m_viewport;
  QPointer<QObject> m_page;
};

}  // namespace keystrel::shell::ui
