#pragma once

#include <QWidget>

class QBoxLayout;

namespace keystrel::course::ui {

// Two parts beside each other when there is room, the second under the first when there is
// not.
class SideBySide : public QWidget {
  Q_OBJECT

 public:
  // Stacked below `leastWidth`; side by side the parts share the width by their stretches.
  SideBySide(QWidget* first, QWidget* second, int leastWidth, int firstStretch, int secondStretch,
             int spacing, QWidget* parent = nullptr);

  bool isSideBySide() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QBoxLayout* m_row;
  int m_leastWidth;
};

}  // namespace keystrel::course::ui
