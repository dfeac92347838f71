/*
 * Tells the screen registry how to build the learn and lesson screens; the lesson screen needs its
 * own factory because it also takes the place's lesson id.
 */
#include "course/ui/course_screens.h"

#include "course/ui/learn_screen.h"
#include "course/ui/lesson_screen.h"
#include "shell/ui/screen_registry.h"

namespace keystrel::course::ui {

void registerScreens(shell::ui::ScreenRegistry& screens) {
  screens.add<LearnScreen>(shell::ScreenId::Learn);
  screens.add(shell::ScreenId::Lesson,
              [](const shell::ScreenPlace& place, shell::ui::AppContext& context) -> QWidget* {
                return new LessonScreen(context, place.lessonId);
              });
}

}  // namespace keystrel::course::ui
