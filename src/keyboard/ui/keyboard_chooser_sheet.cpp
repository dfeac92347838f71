#include "keyboard/ui/keyboard_chooser_sheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "keyboard/keyboard_layouts.h"
#include "keyboard/layout_keys.h"
#include "keyboard/layout_summary.h"
#include "keyboard/ui/on_screen_keyboard.h"
#include "shell/interface_preferences.h"
#include "shell/ui/app_context.h"
#include "shell/ui/card.h"
#include "shell/ui/controls/button.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kBoxName{16.0, QFont::DemiBold, ColourRole::Foreground};

QLabel* wrappedLabel(const QString& text, const shell::ui::Palette& palette,
                     const shell::ui::TextStyle& style) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  shell::ui::applyTextStyle(label, palette, style);
  return label;
}

}  // namespace

KeyboardChooserSheet::KeyboardChooserSheet(shell::ui::AppContext& context, QWidget* host)
    : SideSheet(context.palette, context.motion, host, QStringLiteral("Keyboard"))
    , m_context(context)
    , m_region(context.preferences.currentLayout().group) {
  setDescription(QStringLiteral(
      "Which keyboard is in front of you, so the lit key and the raised finger match your own "
      "keys."));
  addSection(currentBox());
  addSection(drawingSection());
  addSection(regionSection());
  addSection(wrappedLabel(
      QStringLiteral("Kept on this computer. Changing it starts the test again. Whichever "
                     "keyboard is chosen, what you type is judged by what your own keys type."),
      context.palette, shell::ui::kHintText));
  shell::ui::Button* done = addFooterAction(QStringLiteral("Done"), shell::ui::kPrimaryButton);
  connect(done, &QAbstractButton::clicked, this, &Overlay::dismiss);
  setClosesOnOutsideClick(true);
  connect(&context.preferences, &shell::InterfacePreferencesValue::layoutChanged, this,
          &KeyboardChooserSheet::refresh);
  refresh();
}

KeyboardChooserSheet* KeyboardChooserSheet::openOver(QWidget* host,
                                                     shell::ui::AppContext& context) {
  auto* sheet = new KeyboardChooserSheet(context, host);
  connect(sheet, &Overlay::dismissed, sheet, &QObject::deleteLater);
  sheet->open();
  return sheet;
}

QWidget* KeyboardChooserSheet::currentBox() {
  auto* box = new shell::ui::CardWidget(m_context.palette, shell::ui::kRadiusLarge);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(shell::ui::kSpace4, shell::ui::kSpace3_5, shell::ui::kSpace4,
                             shell::ui::kSpace3_5);
  column->setSpacing(shell::ui::kSpace1);
  column->addWidget(
      wrappedLabel(QStringLiteral("This computer uses"), m_context.palette, shell::ui::kHintText));
  m_name = wrappedLabel({}, m_context.palette, kBoxName);
  m_summary = wrappedLabel({}, m_context.palette, shell::ui::kMutedText);
  column->addWidget(m_name);
  column->addWidget(m_summary);
  return box;
}

QWidget* KeyboardChooserSheet::drawingSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace2);
  m_drawing = new OnScreenKeyboard(m_context.palette, m_context.motion,
                                   m_context.preferences.currentLayout());
  column->addWidget(m_drawing);
  column->addWidget(wrappedLabel(
      QStringLiteral("Filled-in keys are where this keyboard differs from a US one. Look down at "
                     "yours: if they match, you are done."),
      m_context.palette, shell::ui::kHintText));
  return section;
}

QWidget* KeyboardChooserSheet::regionSection() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(shell::ui::kSpace3);

  auto* regions = new QWidget;
  regions->setAccessibleName(QStringLiteral("Region"));
  auto* flow = new QGridLayout(regions);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->setSpacing(shell::ui::kSpace1_5);
  constexpr int kRegionColumns = 3;
  const QStringList groups = layoutGroups();
  for (qsizetype i = 0; i < groups.size(); ++i) {
    auto* button = new shell::ui::Button(m_context.palette, groups.at(i), shell::ui::kOutlineButton,
                                         shell::ui::kSmallButton);
    button->setCheckable(true);
    connect(button, &QAbstractButton::clicked, this,
            [this, group = groups.at(i)] { selectRegion(group); });
    flow->addWidget(button, static_cast<int>(i / kRegionColumns),
                    static_cast<int>(i % kRegionColumns));
    m_regionButtons.append(button);
  }
  flow->setColumnStretch(kRegionColumns, 1);
  column->addWidget(regions);

  m_layoutGroup = new QWidget;
  m_layoutRow = new QHBoxLayout(m_layoutGroup);
  m_layoutRow->setContentsMargins(0, 0, 0, 0);
  m_layoutRow->setSpacing(shell::ui::kSpace1_5);
  column->addWidget(m_layoutGroup);
  return section;
}

void KeyboardChooserSheet::selectRegion(const QString& region) {
  m_region = region;
  refresh();
}

void KeyboardChooserSheet::refresh() {
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  m_name->setText(layout.name);
  m_summary->setText(layoutSummary(layout));
  m_drawing->setKeyboardLayout(layout);
  KeyHighlight highlight;
  highlight.highlightCodes = codesDifferingFromUs(layout);
  m_drawing->setHighlight(highlight);
  for (shell::ui::Button* button : m_regionButtons) {
    const bool selected = button->text() == m_region;
    button->setChecked(selected);
    button->setLook(selected ? shell::ui::kSelectedButton : shell::ui::kOutlineButton);
  }
  rebuildLayoutButtons();
}

void KeyboardChooserSheet::rebuildLayoutButtons() {
  qDeleteAll(m_layoutButtons);
  m_layoutButtons.clear();
  m_layoutGroup->setAccessibleName(QStringLiteral("Keyboards: %1").arg(m_region));
  const QString current = m_context.preferences.currentLayout().id;
  for (const KeyboardLayout* layout : layoutsInGroup(m_region)) {
    const bool chosen = layout->id == current;
    auto* button = new shell::ui::Button(
        m_context.palette, layout->name,
        chosen ? shell::ui::kPrimaryButton : shell::ui::kOutlineButton, shell::ui::kSmallButton);
    button->setCheckable(true);
    button->setChecked(chosen);
    connect(button, &QAbstractButton::clicked, this, [this, id = layout->id] {
      m_context.preferences.chooseLayout(id);
      // The same layout again changes nothing, but the button must stay pressed.
      refresh();
    });
    m_layoutRow->addWidget(button);
    m_layoutButtons.append(button);
  }
  m_layoutRow->addStretch(1);
}

}  // namespace keystrel::keyboard::ui
