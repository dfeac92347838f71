/*
 * Sets up accessibility for the phrase as soon as it is constructed.
 */
#include "shell/ui/controls/accessible_phrase.h"

namespace keystrel::shell::ui {

AccessiblePhrase::AccessiblePhrase(QWidget* parent) : QWidget(parent) {
  installAccessibility();
}

}  // namespace keystrel::shell::ui
