// The floor for key-to-screen figures: a bare Qt line edit, measured beside Keystrel.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLineEdit edit;
  edit.setWindowTitle(QStringLiteral("Bare line edit"));
  edit.resize(900, 80);
  edit.show();
  return QApplication::exec();
}
