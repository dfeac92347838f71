#pragma once

#include <QWidget>

class QLabel;

namespace keystrel::shell::ui {

class HeadingLabel;
class Palette;

// A screen's title, read as the page's heading, and the line under it.
class PageHeading : public QWidget {
  Q_OBJECT

 public:
  PageHeading(const Palette& palette, const QString& title, const QString& description,
              QWidget* parent = nullptr);

  HeadingLabel* title() const { return m_title; }

 private:
  HeadingLabel* m_title;
  QLabel* m_description;
};

}  // namespace keystrel::shell::ui
