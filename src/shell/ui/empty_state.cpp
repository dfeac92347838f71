/*
 * Builds one centred column of icon, heading, wrapped text and action buttons, and returns the
 * widget that holds them. Deleting that widget, or its parent, frees the whole view.
 */
#include "shell/ui/empty_state.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"
#include "shell/ui/line_icon.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kIconPx = 40;
constexpr int kTextWidth = 460;

}  // namespace

QWidget* emptyState(const Palette& palette, const QString& icon, const QString& heading,
                    const QString& text, const QList<QWidget*>& actions, QWidget* parent) {
  auto* widget = new QWidget(parent);
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(kSpace6, kSpace12, kSpace6, kSpace12);
  column->setSpacing(kSpace3);
  column->addWidget(lineIconLabel(palette, icon, ColourRole::MutedForeground, kIconPx, widget), 0,
                    Qt::AlignHCenter);
  column->addWidget(sectionHeading(palette, heading, widget), 0, Qt::AlignHCenter);
  auto* words = new WrappedLabel(text, widget);
  words->setAlignment(Qt::AlignHCenter);
  // The cap makes long text wrap into more lines instead of stretching across a wide screen.
  words->setMaximumWidth(kTextWidth);
  applyTextStyle(words, palette, kMutedText);
  column->addWidget(words, 0, Qt::AlignHCenter);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, kSpace2, 0, 0);
  row->setSpacing(kSpace2);
  // The row has no parent widget yet, so the buttons become children of the new widget only when
  // the column takes the row in below.
  for (QWidget* action : actions)
    row->addWidget(action);
  column->addLayout(row);
  // Keeps the buttons together at their own width in the middle instead of spreading them over the
  // column.
  column->setAlignment(row, Qt::AlignHCenter);
  return widget;
}

}  // namespace keystrel::shell::ui
