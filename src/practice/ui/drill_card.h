#pragma once

#include "shell/ui/controls/card_button.h"

namespace keystrel::keyboard {
struct KeyboardLayout;
}
namespace keystrel::practice {
struct PracticeCategory;
}

namespace keystrel::practice::ui {

class KeyRowPreview;

// A practice category as a card that opens its drill as a whole: its icon, title and
// description, a preview of its keys row by row or an example of its text, and "Practise".
class DrillCard : public shell::ui::CardButton {
  Q_OBJECT

 public:
  static constexpr int kExampleLines = 2;

  DrillCard(const shell::ui::Palette& palette, const PracticeCategory& category,
            const keyboard::KeyboardLayout& layout, QWidget* parent = nullptr);

  const QString& practiceId() const { return m_practiceId; }
  KeyRowPreview* keyRows() const { return m_keyRows; }
  QString example() const { return m_example; }

 private:
  QString m_practiceId;
  KeyRowPreview* m_keyRows = nullptr;
  QString m_example;
};

}  // namespace keystrel::practice::ui
