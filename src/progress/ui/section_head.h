#pragma once

#include <QWidget>

namespace keystrel::shell::ui {
class HeadingLabel;
class Palette;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// The heading of a section of a screen, with an optional muted description under it and an
// action at its right.
class SectionHead : public QWidget {
  Q_OBJECT

 public:
  SectionHead(const shell::ui::Palette& palette, const QString& title,
              const QString& description = {}, QWidget* action = nullptr,
              QWidget* parent = nullptr);

  shell::ui::HeadingLabel* heading() const { return m_heading; }

 private:
  shell::ui::HeadingLabel* m_heading;
};

}  // namespace keystrel::progress::ui
