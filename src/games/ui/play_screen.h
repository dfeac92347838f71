#pragma once

#include <array>

#include "shell/ui/screen_page.h"

namespace keystrel::course {
class LearningRecordValue;
}
namespace keystrel::shell::ui {
struct AppContext;
class Button;
}  // namespace keystrel::shell::ui

namespace keystrel::games {
class CatchSaveValue;
class RocketSaveValue;
}  // namespace keystrel::games

namespace keystrel::games::ui {

class PlayGameCard;

// The entrance to the games: a card per game with its progress and bests, the recommended
// game, help choosing between them, and the weak keys to practise instead. It only reads the
// two saves and the learning record.
class PlayScreen : public shell::ui::ScreenPage {
  Q_OBJECT

 public:
  explicit PlayScreen(shell::ui::AppContext& context, QWidget* parent = nullptr);

  PlayGameCard* card(int game) const { return m_cards.at(static_cast<std::size_t>(game)); }
  // Null while the learning record has no weak keys.
  QWidget* weakKeysSection() const { return m_weakKeys; }

 private:
  QWidget* makeChooser();
  QWidget* makeAdvice();
  void refresh();
  void showWeakKeys();

  shell::ui::AppContext& m_context;
  CatchSaveValue* m_catch;
  RocketSaveValue* m_rocket;
  course::LearningRecordValue* m_learning;
  std::array<PlayGameCard*, 2> m_cards{};
  QWidget* m_weakKeys = nullptr;
};

}  // namespace keystrel::games::ui
