/*
 * Lays out a dialog's panel as a column of header, content and action row, and works out where
 * that panel sits in the window. The Overlay base runs the opening and closing: each step of its
 * transition first asks panelGeometry for the place and then calls progressChanged, so the rise
 * and the fade follow the same progress. Title and body go both to their labels and to the panel's
 * accessible name and description, which is why they are changed through the setters.
 */
#include "shell/ui/controls/modal_dialog.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/overlay_panel.h"
#include "shell/ui/controls/radii.h"
#include "shell/ui/controls/spacing.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/controls/wrapped_label.h"

namespace keystrel::shell::ui {
namespace {

constexpr int kWidth = 448;
constexpr int kWindowMargin = kSpace4;  // each side, when the window is narrower than the dialog
constexpr int kPadding = kSpace6;
constexpr int kSectionGap = kSpace4;
constexpr int kHeaderGap = kSpace2;
constexpr int kActionGap = kSpace2;

constexpr OverlayPanelStyle kDialogPanel{
    kRadiusExtraLarge, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge,
    ColourRole::Background, ColourRole::Border};

}  // namespace

// The base class is built first and takes the new OverlayPanel, so panel() can already serve as
// the parent of the labels and the effect in the initialisers below.
ModalDialog::ModalDialog(const Palette& palette, Motion& motion, QWidget* host,
                         const QString& title, const QString& body, Kind kind,
                         const DialogEntrance& entrance)
    : Overlay(
          palette, motion, host,
          new OverlayPanel(palette, kDialogPanel,
                           kind == Kind::Alert ? QAccessible::AlertMessage : QAccessible::Dialog),
          entrance.fadeMs, kEase)
    , m_palette(palette)
    , m_header(new QVBoxLayout())
    , m_title(new WrappedLabel(panel()))
    , m_body(new WrappedLabel(panel()))
    , m_content(new QVBoxLayout())
    , m_actions(new QHBoxLayout())
    , m_fade(new QGraphicsOpacityEffect(panel()))
    , m_risePx(entrance.risePx) {
  auto* layout = new QVBoxLayout(panel());
  layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  layout->setSpacing(kSectionGap);
  m_header->setSpacing(kHeaderGap);
  m_header->addWidget(m_title);
  m_header->addWidget(m_body);
  layout->addLayout(m_header);
  m_content->setSpacing(kSectionGap);
  layout->addLayout(m_content);
  m_actions->setSpacing(kActionGap);
  // The stretch goes in before any action: widgets appended after it are pushed to the right, and
  // one inserted at index 0 stays at the left.
  m_actions->addStretch();
  layout->addLayout(m_actions);

  applyTextStyle(m_title, palette, kHeadingText);
  applyTextStyle(m_body, palette, TextStyle{14.0, std::nullopt, ColourRole::MutedForeground});

  m_fade->setEnabled(false);
  panel()->setGraphicsEffect(m_fade);
  // The setters run here, rather than setText, so the panel also gets its accessible name and
  // description and an empty body starts hidden.
  setTitle(title);
  setBody(body);
}

void ModalDialog::setTitle(const QString& title) {
  m_title->setText(title);
  panel()->setAccessibleName(title);
}

QString ModalDialog::title() const {
  return m_title->text();
}

void ModalDialog::setBody(const QString& body) {
  m_body->setText(body);
  // A box layout skips hidden widgets, so an empty body leaves no gap under the title.
  m_body->setVisible(!body.isEmpty());
  panel()->setAccessibleDescription(body);
}

void ModalDialog::setEyebrow(QWidget* eyebrow) {
  m_header->insertWidget(0, eyebrow);
}

void ModalDialog::addContent(QWidget* content) {
  m_content->addWidget(content);
}

Button* ModalDialog::addAction(const QString& text, const ButtonLook& look) {
  // The button needs no parent here, since adding it to a layout installed on the panel makes it
  // the panel's child.
  auto* button = new Button(m_palette, text, look);
  addActionWidget(button);
  return button;
}

void ModalDialog::addActionWidget(QWidget* action) {
  m_actions->addWidget(action);
}

void ModalDialog::addLeadingActionWidget(QWidget* action) {
  m_actions->insertWidget(0, action);  // before the stretch that holds the others right
}

QRect ModalDialog::panelGeometry(const QRect& area, double progress) const {
  // An area 1000 wide gives the full 448 if the margins leave room for it, with the left edge at
  // (1000 - 448) / 2 = 276 from the area's own.
  const int width = std::min(kWidth, area.width() - 2 * kWindowMargin);
  // Wrapped text grows taller as it gets narrower, so the height has to be asked for the final
  // width.
  const int wanted =
      panel()->hasHeightForWidth() ? panel()->heightForWidth(width) : panel()->sizeHint().height();
  const int height = std::min(wanted, area.height() - 2 * kWindowMargin);
  // With a rise of 8, the panel starts 8 px below its place, is 4 px below at progress 0.5 and
  // arrives at 1.0; closing runs the same way back.
  const int rise = static_cast<int>(std::lround(m_risePx * (1.0 - progress)));
  return {area.left() + (area.width() - width) / 2,
          area.top() + (area.height() - height) / 2 + rise, width, height};
}

void ModalDialog::progressChanged(double progress) {
  // The effect draws the panel off screen first, so it is on only while fading.
  m_fade->setOpacity(progress);
  m_fade->setEnabled(progress < 1.0);
}

}  // namespace keystrel::shell::ui
