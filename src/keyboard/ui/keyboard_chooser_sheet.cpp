/*
 * Lets someone pick the keyboard layout in a side sheet. The constructor stacks the sections, and
 * the layout held in the preferences is the single source for what they show: clicking a layout
 * only calls chooseLayout, and the layoutChanged signal leads to refresh, which rewrites the name,
 * summary, drawing and checked option. The region is different, as it lives only in this sheet's
 * region radio group, whose valueChanged decides which region's layouts are visible.
 */
#include "keyboard/ui/keyboard_chooser_sheet.h"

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
#include "shell/ui/controls/radio_group.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::keyboard::ui {
namespace {

using shell::ColourRole;

constexpr shell::ui::TextStyle kBoxName{16.0, QFont::DemiBold, ColourRole::Foreground};
// As small buttons: the selected region held down, the chosen layout filled.
constexpr shell::ui::RadioButtonStyle kRegionOption{.colours = shell::ui::kHeldSegmentColours,
                                                    .segment = true,
                                                    .label = {13.0},
                                                    .segmentLabel = {13.0, QFont::Medium},
                                                    .spacing = shell::ui::kSpace1_5};
constexpr shell::ui::RadioButtonStyle kLayoutOption{.colours = shell::ui::kSegmentColours,
                                                    .segment = true,
                                                    .label = {13.0},
                                                    .segmentLabel = {13.0, QFont::Medium},
                                                    .spacing = shell::ui::kSpace1_5};

using shell::ui::wrappedLabel;

}  // namespace

KeyboardChooserSheet::KeyboardChooserSheet(shell::ui::AppContext& context, QWidget* host)
    : SideSheet(context.palette, context.motion, host, QStringLiteral("Keyboard"))
    , m_context(context) {
  setDescription(QStringLiteral(
      "Which keyboard is in front of you, so the lit key and the raised finger match your own "
      "keys."));
  // These three calls also create the labels, the drawing and the radio groups that the member
  // pointers refer to. They have to run before refresh and selectRegion below, which use those
  // pointers unchecked.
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
  // The layout groups are created hidden, and showRegion is reached only through the region
  // group's valueChanged, so the first visible row of layouts depends on this selection. Later
  // layout changes go to refresh, which leaves the region as it is.
  selectRegion(context.preferences.currentLayout().group);
}

KeyboardChooserSheet* KeyboardChooserSheet::openOver(QWidget* host,
                                                     shell::ui::AppContext& context) {
  // The sheet frees itself through deleteLater once dismissed, so callers must not keep the
  // returned pointer beyond that. Deferring the deletion lets the code that emitted the signal
  // finish first.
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
  // Both labels start empty and get their text from refresh, so the wording is set in one place
  // for the first showing and for later changes.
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
  // It is made without a parent and gets one when the column, already installed on the section,
  // takes it in. makeClickable is not called, so it stays a plain drawing without key buttons.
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

  QVector<shell::ui::RadioOption> regions;
  // The group name fills both fields of the option, so the value that comes back from the radio
  // group is the same string that keys m_keyboards.
  for (const QString& group : layoutGroups())
    regions.append({group, group});
  m_regions = new shell::ui::RadioGroup(m_context.palette, QStringLiteral("Region"), regions,
                                        Qt::Horizontal, section, kRegionOption);
  connect(m_regions, &shell::ui::RadioGroup::valueChanged, this, &KeyboardChooserSheet::showRegion);
  column->addWidget(m_regions);

  // Made here, in the order shown, so Tab reaches them before the footer.
  for (const QString& group : layoutGroups()) {
    QVector<shell::ui::RadioOption> layouts;
    for (const KeyboardLayout* layout : layoutsInGroup(group))
      layouts.append({layout->id, layout->name});
    auto* keyboards =
        new shell::ui::RadioGroup(m_context.palette, QStringLiteral("Keyboards: %1").arg(group),
                                  layouts, Qt::Horizontal, section, kLayoutOption);
    keyboards->hide();
    // refresh hands the current id to the groups of all regions, including those that do not offer
    // that layout. Ignoring an empty id keeps a group with nothing checked from overwriting the
    // preference.
    connect(keyboards, &shell::ui::RadioGroup::valueChanged, this, [this](const QString& id) {
      if (!id.isEmpty()) m_context.preferences.chooseLayout(id);
    });
    column->addWidget(keyboards);
    m_keyboards.insert(group, keyboards);
  }
  return section;
}

QString KeyboardChooserSheet::selectedRegion() const {
  return m_regions->value();
}

void KeyboardChooserSheet::selectRegion(const QString& region) {
  // Going through the radio group gives a selection made in code the same route to showRegion as a
  // click.
  m_regions->setValue(region);
}

// Null when the selected region has no entry, since QHash::value returns a default-constructed
// pointer for an unknown key.
shell::ui::RadioGroup* KeyboardChooserSheet::keyboards() const {
  return m_keyboards.value(selectedRegion());
}

// Only an exact match of the key is shown, so a region that is not in the hash hides every group.
void KeyboardChooserSheet::showRegion(const QString& region) {
  for (auto it = m_keyboards.cbegin(); it != m_keyboards.cend(); ++it)
    it.value()->setVisible(it.key() == region);
}

void KeyboardChooserSheet::refresh() {
  const KeyboardLayout& layout = m_context.preferences.currentLayout();
  m_name->setText(layout.name);
  m_summary->setText(layoutSummary(layout));
  // The layout goes first so that the codes set below are applied to the keys of the new layout.
  m_drawing->setKeyboardLayout(layout);
  // Built afresh each time, so nothing from an earlier highlight carries over.
  KeyHighlight highlight;
  highlight.highlightCodes = codesDifferingFromUs(layout);
  m_drawing->setHighlight(highlight);
  // Groups of other regions are told too, including the one that held the previous choice.
  // as_const keeps the loop from detaching the hash.
  for (shell::ui::RadioGroup* keyboards : std::as_const(m_keyboards))
    keyboards->setValue(layout.id);
}

}  // namespace keystrel::keyboard::ui
