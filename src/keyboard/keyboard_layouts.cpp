/*
 * Builds all layouts from their tables once and answers lookups by id from that single catalogue.
 * The first call to any of these functions triggers the build, and the references handed out point
 * into it, so they stay valid while the program runs.
 */
#include "keyboard/keyboard_layouts.h"

#include <QHash>
#include <QtGlobal>

#include "keyboard/layout_builder.h"

namespace keystrel::keyboard {
namespace {

struct Catalogue {
  QList<KeyboardLayout> layouts;
  QHash<QString, qsizetype> indexById;
  qsizetype defaultIndex = 0;
};

Catalogue buildCatalogue() {
  Catalogue catalogue;
  for (const LayoutTable& table : layoutTables()) {
    LayoutBuild built = buildLayout(table);
    // qFatal ends the program, so the layout is present in the lines below.
    if (!built.layout) qFatal("%s", qPrintable(built.error));
    // The size before appending is the position the layout is about to take, so this must come
    // before the append.
    catalogue.indexById.insert(built.layout->id, catalogue.layouts.size());
    catalogue.layouts.append(std::move(*built.layout));
  }
  catalogue.defaultIndex = catalogue.indexById.value(kDefaultLayoutId, 0);
  return catalogue;
}

const Catalogue& catalogue() {
  // A local static is initialised once, even when several threads make the first call together.
  static const Catalogue built = buildCatalogue();
  return built;
}

}  // namespace

const QList<KeyboardLayout>& keyboardLayouts() {
  return catalogue().layouts;
}

const KeyboardLayout& defaultLayout() {
  const Catalogue& layouts = catalogue();
  return layouts.layouts.at(layouts.defaultIndex);
}

bool isLayoutId(const QString& value) {
  return catalogue().indexById.contains(value);
}

bool isLayoutId(const QVariant& value) {
  // The type is checked first because toString() would also turn a number into text.
  return value.typeId() == QMetaType::QString && isLayoutId(value.toString());
}

const KeyboardLayout& layoutById(const std::optional<QString>& id) {
  const Catalogue& layouts = catalogue();
  if (!id) return defaultLayout();
  const auto found = layouts.indexById.constFind(*id);
  if (found == layouts.indexById.constEnd()) return defaultLayout();
  return layouts.layouts.at(*found);
}

}  // namespace keystrel::keyboard
