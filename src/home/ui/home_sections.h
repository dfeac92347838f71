#pragma once

#include <QList>
#include <QWidget>

#include "home/home_summary.h"

class QGridLayout;
class QLabel;

namespace keystrel::shell::ui {
class Palette;
class TextLink;
}  // namespace keystrel::shell::ui

namespace keystrel::home::ui {

// For a new learner: the three things to do, numbered, in three columns.
QWidget* howItWorksSection(const shell::ui::Palette& palette, QWidget* parent = nullptr);

// How the learner is getting on: four figures in a row, and the way to all of it.
class SoFarSection : public QWidget {
  Q_OBJECT

 public:
  explicit SoFarSection(const shell::ui::Palette& palette, QWidget* parent = nullptr);

  void setFigures(const QList<SummaryFigure>& figures);
  const QList<SummaryFigure>& figures() const { return m_figures; }
  shell::ui::TextLink* progressLink() const { return m_link; }

 private:
  const shell::ui::Palette& m_palette;
  QList<SummaryFigure> m_figures;
  shell::ui::TextLink* m_link;
  QGridLayout* m_grid;
};

// A paragraph in muted text, kept to a comfortable line length.
QLabel* noteLabel(const QString& text, const shell::ui::Palette& palette, QWidget* parent);

}  // namespace keystrel::home::ui
