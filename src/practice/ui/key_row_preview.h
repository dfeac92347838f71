#pragma once

#include <QWidget>

#include "practice/card_preview.h"

namespace keystrel::shell::ui {
class Palette;
}

namespace keystrel::practice::ui {

// A key-pattern category's keys as small caps in their fingers' colours, row by row, the left
// hand's apart from the right hand's.
class KeyRowPreview : public QWidget {
  Q_OBJECT

 public:
  KeyRowPreview(const shell::ui::Palette& palette, const QList<PreviewRow>& rows,
                QWidget* parent = nullptr);

  // The labels of each row, left hand then right: "A S D F | J K L ;".
  QStringList rowTexts() const { return m_rowTexts; }

 private:
  QStringList m_rowTexts;
};

}  // namespace keystrel::practice::ui
