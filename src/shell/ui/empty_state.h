#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace keystrel::shell::ui {

class Palette;

// What a screen shows while it has nothing to show: a muted icon, a heading, a short text and
// the buttons that lead on, centred.
QWidget* emptyState(const Palette& palette, const QString& icon, const QString& heading,
                    const QString& text, const QList<QWidget*>& actions, QWidget* parent);

}  // namespace keystrel::shell::ui
