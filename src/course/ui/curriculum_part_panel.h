#pragma once

#include <QWidget>

#include "course/course_parts.h"
#include "shell/ui/controls/accessible_control.h"

class QLabel;
class QVBoxLayout;

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::shell::ui {
struct AppContext;
class HeadingLabel;
class TextLink;
}  // namespace keystrel::shell::ui

namespace keystrel::course::ui {

// The panel of one part of the curriculum: its title, its lessons line, and what each of its
// lessons teaches on the layout, with the keys and the pass mark.
class CurriculumPartPanel : public QWidget, public shell::ui::AccessibleControl {
  Q_OBJECT

 public:
  explicit CurriculumPartPanel(shell::ui::AppContext& context, QWidget* parent = nullptr);

  void setPart(const CoursePart& part, const keyboard::KeyboardLayout& layout);
  // The lessons' titles, as links to them.
  const QList<shell::ui::TextLink*>& lessonLinks() const { return m_links; }

  QAccessible::Role accessibleRole() const override { return QAccessible::PropertyPage; }

 private:
  QWidget* lessonEntry(const QString& lessonId, const keyboard::KeyboardLayout& layout);

  shell::ui::AppContext& m_context;
  shell::ui::HeadingLabel* m_title;
  QLabel* m_lessons;
  QVBoxLayout* m_entries;
  QList<shell::ui::TextLink*> m_links;
  const CoursePart* m_part = nullptr;
  const keyboard::KeyboardLayout* m_layout = nullptr;
};

}  // namespace keystrel::course::ui
