/*
 * Shows the bundled licence notices as read-only text in a side sheet. The text is read from the
 * program's resources each time a sheet is built. openOver is the route by which a sheet frees
 * itself after closing; one built directly stays with its creator or host.
 */
#include "home/ui/licences_sheet.h"

#include <algorithm>

#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "shell/ui/controls/button.h"
#include "shell/ui/controls/text_style.h"
#include "shell/ui/scroll_bar_style.h"

namespace keystrel::home::ui {
namespace {

constexpr int kBoxMaxHeight = 448;
// The smaller limit wins: an area 600 high gives a box of 360, while one 1000 high would give 600
// and is held at 448.
constexpr double kBoxShareOfWindow = 0.6;
constexpr shell::ui::TextStyle kNoticesText{12.0, std::nullopt, std::nullopt,
                                            shell::ui::TextFamily::Mono};

QString noticesText() {
  QFile file(LicencesSheet::kNoticesResource);
  if (!file.open(QIODevice::ReadOnly)) return {};  // an empty box, nothing worse
  return QString::fromUtf8(file.readAll());
}

}  // namespace

const QString LicencesSheet::kNoticesResource =
    QStringLiteral(":/licences/THIRD-PARTY-NOTICES.txt");

LicencesSheet::LicencesSheet(const shell::ui::Palette& palette, shell::ui::Motion& motion,
                             QWidget* host)
    : SideSheet(palette, motion, host, QStringLiteral("Third-party licences"))
    , m_notices(new QPlainTextEdit)
    , m_close(addFooterAction(QStringLiteral("Close"))) {
  m_notices->setReadOnly(true);
  m_notices->setPlainText(noticesText());
  m_notices->setFont(shell::ui::fontFor(kNoticesText));
  m_notices->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_notices->setAccessibleName(QStringLiteral("Third-party licences"));
  shell::ui::useThemedScrollBars(*m_notices, palette);
  // Lets eventFilter see the box's key presses before the box does.
  m_notices->installEventFilter(this);
  addSection(m_notices);
  setInitialFocus(m_close);
  connect(m_close, &QAbstractButton::clicked, this, &Overlay::dismiss);
}

LicencesSheet* LicencesSheet::openOver(QWidget* host, const shell::ui::Palette& palette,
                                       shell::ui::Motion& motion) {
  auto* sheet = new LicencesSheet(palette, motion, host);
  // Deletion waits for the event loop, so the sheet is not destroyed while it is still sending its
  // own signal.
  connect(sheet, &Overlay::dismissed, sheet, &QObject::deleteLater);
  sheet->open();
  return sheet;
}

// The height is set before the base class works out the panel, so both use the same area.
QRect LicencesSheet::panelGeometry(const QRect& area, double progress) const {
  // The box follows the window's height, so it is sized where the sheet is placed.
  m_notices->setFixedHeight(
      std::min(kBoxMaxHeight, static_cast<int>(area.height() * kBoxShareOfWindow)));
  return SideSheet::panelGeometry(area, progress);
}

// Returning true stops the key there, so one press of Escape dismisses the sheet once and never
// reaches the box. Other events go on to the base class.
bool LicencesSheet::eventFilter(QObject* watched, QEvent* event) {
  // The text box would keep Escape for itself.
  if (watched == m_notices && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    dismiss();
    return true;
  }
  return SideSheet::eventFilter(watched, event);
}

}  // namespace keystrel::home::ui
