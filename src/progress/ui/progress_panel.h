#pragma once

#include "shell/ui/card.h"

class QHBoxLayout;
class QVBoxLayout;

namespace keystrel::shell::ui {
class AccessiblePhrase;
class HeadingLabel;
}  // namespace keystrel::shell::ui

namespace keystrel::progress::ui {

// A panel of the progress screen: a heading with an optional muted description and an action
// at its right, then either its content, led by a summary only screen readers hear, or a
// short muted text in its place.
class ProgressPanel : public shell::ui::CardWidget {
  Q_OBJECT

 public:
  ProgressPanel(const shell::ui::Palette& palette, const QString& title,
                const QString& description = {}, QWidget* parent = nullptr);

  // A line icon before the heading.
  void setIcon(const QString& name);
  void setAction(QWidget* action);
  // The panel takes the content; `summary` stands in for drawings a screen reader cannot see.
  void setContent(QWidget* content, const QString& summary = {});
  void setEmptyText(const QString& text);
  // An empty text with links in it; `text` is what it reads as.
  void setEmptyContent(QWidget* empty, const QString& text);

  QString title() const;
  // The text in place of the content, or empty while the content shows.
  QString emptyText() const { return m_emptyText; }
  QString summary() const { return m_summary; }
  QWidget* content() const { return m_content; }

 private:
  void setBody(QWidget* body);

  const shell::ui::Palette& m_palette;
  shell::ui::HeadingLabel* m_heading;
  QHBoxLayout* m_head;
  QVBoxLayout* m_column;
  QWidget* m_body = nullptr;
  QWidget* m_content = nullptr;
  QString m_emptyText;
  QString m_summary;
};

}  // namespace keystrel::progress::ui
