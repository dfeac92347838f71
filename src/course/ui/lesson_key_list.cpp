/*
 * Turns a lesson's key codes into a wrapping row of key caps. setKeys() and setLimit() store their
 * input and both end in rebuild(), which asks lessonKeyCaps() what to show and makes the widgets
 * from the answer. That answer stays in m_shown, from which labels() and restText() read.
 */
#include "course/ui/lesson_key_list.h"

#include <QLabel>

#include "keyboard/keyboard_layout.h"
#include "keyboard/ui/key_cap.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/flow_layout.h"

namespace keystrel::course::ui {

LessonKeyList::LessonKeyList(const shell::ui::Palette& palette, QWidget* parent)
    : QWidget(parent)
    , m_palette(palette)
    , m_caps(new shell::ui::FlowLayout(this, shell::ui::kSpace1, shell::ui::kSpace1)) {
  installAccessibility();
  m_caps->setContentsMargins(0, 0, 0, 0);
}

void LessonKeyList::setKeys(const QStringList& codes, const keyboard::KeyboardLayout& layout) {
  m_codes = codes;
  // Only the address is kept, and setLimit() uses it again later, so the layout has to outlive its
  // use here.
  m_layout = &layout;
  rebuild();
}

void LessonKeyList::setLimit(int limit) {
  m_limit = limit;
  rebuild();
}

QStringList LessonKeyList::labels() const {
  QStringList labels;
  for (const LessonKeyCap& cap : m_shown.shown)
    labels.append(cap.label);
  return labels;
}

QString LessonKeyList::restText() const {
  return m_shown.restText;
}

void LessonKeyList::rebuild() {
  // Until setKeys() has supplied a layout there is nothing to label, so an earlier setLimit() just
  // stores its number for the first build.
  if (!m_layout) return;
  while (QLayoutItem* item = m_caps->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  m_shown = lessonKeyCaps(m_codes, *m_layout, m_limit);
  for (const LessonKeyCap& key : m_shown.shown) {
    auto* cap = new keyboard::ui::KeyCap(m_palette, key.label, this);
    cap->setStyle(keyboard::ui::kKeyCapXs);
    cap->setFinger(key.finger);
    cap->setTone(keyboard::ui::KeyCapTone::Lit);
    m_caps->addWidget(cap);
  }
  if (!m_shown.restText.isEmpty()) {
    auto* rest = new QLabel(m_shown.restText, this);
    // As tall as a cap, so the text lines up with the caps in its row.
    rest->setFixedHeight(keyboard::ui::kKeyCapXs.height);
    shell::ui::applyTextStyle(rest, m_palette, shell::ui::kHintText);
    m_caps->addWidget(rest);
  }
  shell::ui::renameForScreenReaders(this, m_shown.accessibleName);
}

}  // namespace keystrel::course::ui
