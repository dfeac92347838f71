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
  QString description() const;
  // For a screen whose lead line follows what it shows, such as the keyboard layout.
  void setDescription(const QString& description);

 private:
  HeadingLabel* m_title;
  QLabel* m_description;
};

}  // namespace keystrel::shell::ui
