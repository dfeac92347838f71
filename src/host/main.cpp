#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

#include <QApplication>
#include <QDir>

#include "host/app_identity.h"
#include "host/main_window.h"
#include "host/single_instance.h"
#include "host/startup.h"

namespace {

constexpr int kHandOverTimeoutMs = 3000;
constexpr char kWindowFailure[] = "Keystrel could not start its window\n";

// While the window is being started, a fatal error of the windowing system (no display,
// no platform plugin) ends the program with the one message the learner gets.
bool g_startingWindow = false;
QtMessageHandler g_defaultHandler = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && g_startingWindow) {
    std::fputs(kWindowFailure, stderr);
    std::_Exit(EXIT_FAILURE);
  }
  if (g_defaultHandler) g_defaultHandler(type, context, text);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace keystrel::host;
  setApplicationIdentity();

  SingleInstance instance(kIdentifier, SingleInstance::defaultFolder());
  if (!instance.claim()) {
    QCoreApplication handOverApp(argc, argv);
#if defined(Q_OS_WIN)
    // Windows only lets the running copy take the foreground if this one allows it.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    instance.handOver(QCoreApplication::arguments(), QDir::currentPath(), kHandOverTimeoutMs);
    return EXIT_SUCCESS;
  }

  g_defaultHandler = qInstallMessageHandler(startupMessageHandler);
  g_startingWindow = true;
  // The program reads no command line, and the toolkit gets none to read either (it would
  // take -qwindowtitle, -platform and the like).
  char programName[] = "keystrel";
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
  QApplication app(toolkitArgc, toolkitArgv);
  instance.listen();
  const std::unique_ptr<Program> program = openProgram();
  g_startingWindow = false;
  if (!program) {
    std::fputs(kWindowFailure, stderr);
    return EXIT_FAILURE;
  }
  MainWindow* window = program->window.get();
  QObject::connect(&instance, &SingleInstance::handOverReceived, window,
                   [window] { window->bringToFront(); });
  const int status = QApplication::exec();
  waitForRecordsBeforeExit(*program);
  return status;
}
