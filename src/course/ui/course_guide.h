#pragma once

#include "shell/ui/card.h"

namespace keystrel::shell::ui {
struct AppContext;
class TextLink;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// "How the course works": why it starts where it does, its parts in order, how stars are
// earned, and the way to the finger guide.
class CourseGuide : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  explicit CourseGuide(shell::ui::AppContext& context, QWidget* parent = nullptr);

  shell::ui::TextLink* guideLink() const { return m_guideLink; }

 private:
  shell::ui::TextLink* m_guideLink;
};

}  // namespace keystrel::course::ui
