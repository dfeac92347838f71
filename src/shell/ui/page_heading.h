#pragma once

#include <QWidget>

class QLabel;

namespace keystrel::shell::ui {

class Palette;

// A screen's title and the line under it.
class PageHeading : public QWidget {
  Q_OBJECT

 public:
  PageHeading(const Palette& palette, const QString& title, const QString& description,
              QWidget* parent = nullptr);

 private:
  QLabel* m_title;
  QLabel* m_description;
};

}  // namespace keystrel::shell::ui
