#pragma once

#include <QWidget>

class QHBoxLayout;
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
  QString description() const;
  // For a screen whose lead line follows what it shows, such as the keyboard layout.
  void setDescription(const QString& description);
  // A control at the right of the title and lead, such as a way to start something over.
  void setAction(QWidget* action);

 private:
  HeadingLabel* m_title;
  QLabel* m_description;
  QHBoxLayout* m_row;
};

}  // namespace keystrel::shell::ui
