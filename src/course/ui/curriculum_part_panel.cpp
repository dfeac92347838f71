/*
 * Shows one part of the course and rebuilds its lesson entries when the part or the keyboard
 * layout changes. setPart sets the title and the lessons line, throws the old entries away and
 * asks lessonEntry for a new one per lesson id. The link in an entry navigates to its lesson and
 * is also gathered in m_links, which points into the entries and so has to be emptied together
 * with them.
 */
#include "course/ui/curriculum_part_panel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "course/learn_texts.h"
#include "course/lesson_catalogue.h"
#include "course/ui/course_labels.h"
#include "course/ui/learn_text_styles.h"
#include "course/ui/lesson_key_list.h"
#include "shell/navigation.h"
#include "shell/ui/app_context.h"
#include "shell/ui/controls/heading_label.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_link.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::course::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kOrderText{14.0, QFont::DemiBold, ColourRole::MutedForeground,
                                          shell::ui::TextFamily::Mono};
constexpr shell::ui::TextStyle kPanelHeading{18.0, QFont::DemiBold, ColourRole::Foreground};
constexpr shell::ui::TextLinkStyle kLessonLink{{16.0, QFont::Medium, ColourRole::Foreground}};
constexpr int kOrderWidth = shell::ui::kSpace7;

}  // namespace

CurriculumPartPanel::CurriculumPartPanel(shell::ui::AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_title(shell::ui::sectionHeading(context.palette, QString(), this, kPanelHeading))
    , m_lessons(styledLabel(QString(), context.palette, shell::ui::kHintText, this))
    , m_entries(new QVBoxLayout) {
  installAccessibility();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace1);
  column->addWidget(m_title);
  column->addWidget(m_lessons);
  column->addSpacing(shell::ui::kSpace3);
  m_entries->setSpacing(shell::ui::kSpace5);
  column->addLayout(m_entries);
}

void CurriculumPartPanel::setPart(const CoursePart& part, const keyboard::KeyboardLayout& layout) {
  // The screen refreshes on every record change; the lessons read the same until these change.
  if (&part == m_part && &layout == m_layout) return;
  // Both pointers serve only for the comparison above and are never read through. They start as
  // null, so the first call does the full work.
  m_part = &part;
  m_layout = &layout;
  m_title->setText(part.title);
  setAccessibleName(part.title);
  m_lessons->setText(partLessonsLine(part));
  // takeAt gives up only the layout item, while the widget stays a child of the panel and has to
  // be deleted by itself. It goes before the item, which is the only way to reach it here.
  while (QLayoutItem* item = m_entries->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  m_links.clear();
  for (const QString& id : part.lessonIds)
    m_entries->addWidget(lessonEntry(id, layout));
}

QWidget* CurriculumPartPanel::lessonEntry(const QString& lessonId,
                                          const keyboard::KeyboardLayout& layout) {
  const shell::ui::Palette& palette = m_context.palette;
  const Lesson* lesson = lessonById(lessonId, layout);
  auto* entry = new QWidget(this);
  // An id with no lesson on this layout gives an empty widget and adds no link, so m_links can be
  // shorter than the part's list of ids and their indexes need not match.
  if (!lesson) return entry;
  auto* row = new QHBoxLayout(entry);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(shell::ui::kSpace3);
  auto* order = new QLabel(paddedOrder(*lesson), entry);
  // The fixed width lines up the text columns of the entries, however wide each order text is.
  order->setFixedWidth(kOrderWidth);
  shell::ui::applyTextStyle(order, palette, kOrderText);
  row->addWidget(order, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout;
  column->setSpacing(shell::ui::kSpace1_5);
  auto* link = new shell::ui::TextLink(palette, lesson->title, kLessonLink, entry);
  // The lambda holds its own copy of the id, because a click comes long after the referenced
  // parameter may be gone.
  connect(link, &QAbstractButton::clicked, this, [this, lessonId] {
    m_context.navigation.navigate(shell::ScreenPlace::lesson(lessonId));
  });
  m_links.append(link);
  column->addWidget(link, 0, Qt::AlignLeft);
  column->addWidget(shell::ui::wrappedLabel(lesson->description, palette, kSummaryText, entry));
  auto* keys = new LessonKeyList(palette, entry);
  keys->setKeys(lesson->keys, layout);
  column->addWidget(keys);
  column->addWidget(styledLabel(passMarkText(*lesson), palette, shell::ui::kHintText, entry));
  row->addLayout(column, 1);
  return entry;
}

}  // namespace keystrel::course::ui
