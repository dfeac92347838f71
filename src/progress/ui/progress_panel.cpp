/*
 * Lays out a card as a column: a head row, then one body widget that can be swapped. setContent
 * and setEmptyContent each record the panel's new state, clearing what belonged to the other, and
 * pass their widget to setBody. Callers can therefore tell from emptyText(), summary() and
 * content() what the panel shows now.
 */
#include "progress/ui/progress_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"

namespace keystrel::progress::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kPanelTitle{16.0, QFont::DemiBold, ColourRole::Foreground};
constexpr int kIconPx = 20;
constexpr shell::ui::TextStyle kEmptyText{13.0, std::nullopt, ColourRole::MutedForeground};

}  // namespace

ProgressPanel::ProgressPanel(const shell::ui::Palette& palette, const QString& title,
                             const QString& description, QWidget* parent)
    : CardWidget(palette, shell::ui::kRadiusExtraLarge, parent)
    , m_palette(palette)
    , m_heading(shell::ui::sectionHeading(palette, title, this, kPanelTitle))
    , m_head(new QHBoxLayout)
    , m_column(new QVBoxLayout(this)) {
  m_column->setContentsMargins(shell::ui::kSpace5, shell::ui::kSpace5, shell::ui::kSpace5,
                               shell::ui::kSpace5);
  m_column->setSpacing(shell::ui::kSpace4);
  m_heading->setWordWrap(true);
  auto* words = new QVBoxLayout;
  words->setSpacing(shell::ui::kSpace1);
  words->addWidget(m_heading);
  if (!description.isEmpty())
    words->addWidget(shell::ui::wrappedLabel(description, palette, shell::ui::kMutedText, this));
  m_head->setSpacing(shell::ui::kSpace3);
  // The stretch of 1 gives the words all the spare width, which pushes an action to the right
  // edge.
  m_head->addLayout(words, 1);
  m_column->addLayout(m_head);
}

QString ProgressPanel::title() const {
  return m_heading->text();
}

void ProgressPanel::setIcon(const QString& name) {
  // Index 0 keeps the icon ahead of the words even when an action was added first.
  m_head->insertWidget(
      0, shell::ui::lineIconLabel(m_palette, name, ColourRole::Foreground, kIconPx, this), 0,
      Qt::AlignTop);
}

void ProgressPanel::setAction(QWidget* action) {
  m_head->addWidget(action, 0, Qt::AlignTop);
}

void ProgressPanel::setContent(QWidget* content, const QString& summary) {
  m_emptyText.clear();
  m_summary = summary;
  auto* body = new QWidget(this);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (!summary.isEmpty()) {
    // Takes no room: only screen readers meet it, just before the drawing it describes.
    auto* spoken = new shell::ui::AccessiblePhrase(body);
    spoken->setAccessibleName(summary);
    spoken->setGeometry(0, 0, 0, 0);
  }
  // The content moves into the new body before setBody deletes the old one. From here on the body
  // owns it, so content() is valid only until the next body replaces this one.
  content->setParent(body);
  column->addWidget(content);
  m_content = content;
  setBody(body);
}

void ProgressPanel::setEmptyText(const QString& text) {
  setEmptyContent(shell::ui::wrappedLabel(text, m_palette, kEmptyText), text);
}

void ProgressPanel::setEmptyContent(QWidget* empty, const QString& text) {
  m_summary.clear();
  // setBody is about to delete the body that holds the old content, so the pointer must not stay
  // behind.
  m_content = nullptr;
  m_emptyText = text;
  empty->setParent(this);
  setBody(empty);
}

void ProgressPanel::setBody(QWidget* body) {
  if (m_body) {
    // The new body takes the old one's place in the column first; deleting the old body then also
    // deletes its children, such as earlier content.
    m_column->replaceWidget(m_body, body);
    delete m_body;
  } else {
    m_column->addWidget(body);
  }
  m_body = body;
}

}  // namespace keystrel::progress::ui
