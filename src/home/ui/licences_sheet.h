#pragma once

#include "shell/ui/controls/side_sheet.h"

class QPlainTextEdit;

namespace keystrel::home::ui {

// The notices of everything the program is built with, in a side sheet; Close has the focus.
class LicencesSheet : public shell::ui::SideSheet {
  Q_OBJECT

 public:
  static const QString kNoticesResource;

  LicencesSheet(const shell::ui::Palette& palette, shell::ui::Motion& motion, QWidget* host);

  QPlainTextEdit* notices() const { return m_notices; }
  shell::ui::Button* closeButton() const { return m_close; }

  // Opens a new sheet over `host`; it goes when it is closed.
  static LicencesSheet* openOver(QWidget* host, const shell::ui::Palette& palette,
                                 shell::ui::Motion& motion);

 protected:
  QRect panelGeometry(const QRect& area, double progress) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* m_notices;
  shell::ui::Button* m_close;
};

}  // namespace keystrel::home::ui
