/*
 * Shows weak keys as lines that are replaced as a whole whenever new ones are set. The layout is
 * the sole store of the lines: setLines empties and refills it, and spokenLines reads the
 * accessible names back from its widgets.
 */
#include "practice/ui/weak_key_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/ui/course_labels.h"
#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/accessible_phrase.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::practice::ui {
namespace {

// The cap and both labels are children of the phrase, which carries the spoken text for the whole
// line. The detail label has the stretch, so it takes the spare width while cap and accuracy stay
// compact.
QWidget* lineView(const shell::ui::Palette& palette, const WeakKeyLine& line, QWidget* parent) {
  auto* phrase = new shell::ui::AccessiblePhrase(parent);
  phrase->setAccessibleName(line.spokenAs);
  auto* row = new QHBoxLayout(phrase);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace3);
  auto* cap = new keyboard::ui::KeyCap(palette, line.label, phrase);
  cap->setStyle(keyboard::ui::kKeyCapSm);
  cap->setFinger(line.finger);
  cap->setTone(keyboard::ui::KeyCapTone::Lit);
  row->addWidget(cap);
  row->addWidget(course::ui::styledLabel(line.accuracy, palette, shell::ui::kStrongText, phrase));
  row->addWidget(course::ui::styledLabel(line.detail, palette, shell::ui::kMutedText, phrase), 1);
  return phrase;
}

}  // namespace

WeakKeyList::WeakKeyList(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent), m_palette(palette) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
}

void WeakKeyList::setLines(const QList<WeakKeyLine>& lines) {
  // takeAt returns null once the layout is empty, which ends the loop. It hands over the item but
  // does not delete the widget, so both are deleted here.
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const WeakKeyLine& line : lines)
    layout()->addWidget(lineView(m_palette, line, this));
}

QStringList WeakKeyList::spokenLines() const {
  QStringList spoken;
  // Counts on every item holding a widget; a spacer or nested layout added to this column would
  // give a null widget here.
  for (int i = 0; i < layout()->count(); ++i)
    spoken.append(layout()->itemAt(i)->widget()->accessibleName());
  return spoken;
}

}  // namespace keystrel::practice::ui
