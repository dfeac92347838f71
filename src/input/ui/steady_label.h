#pragma once

#include <QLabel>

namespace keystrel::input::ui {

// A one-line label for a figure that changes often. It holds the size of its text, so a new
// text of the same extent (monospaced digits) leaves the layouts above it alone; only a text
// that measures differently lays the page out again.
class SteadyLabel : public QLabel {
  Q_OBJECT

 public:
  explicit SteadyLabel(QWidget* parent = nullptr);

  void showText(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void holdSize();
};

}  // namespace keystrel::input::ui
