/*
 * Runs a PulseAudio process whose sink writes into a FIFO and collects those bytes on a thread.
 * start prepares the folder, the server and the client environment in that order, and starts the
 * reader last. The reader appends to a buffer under a lock, and takeSamples empties it from the
 * test's thread.
 */
#include "private_sound_server.h"

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace keystrel::testing {

// The reader is joined first, because it uses members that are about to go; it sees the flag
// within about one poll timeout. It is not joinable when start gave up early. The server gets
// three seconds to end by itself before it is killed.
PrivateSoundServer::~PrivateSoundServer() {
  m_stopping = true;
  if (m_reader.joinable()) m_reader.join();
  if (m_server.state() != QProcess::NotRunning) {
    m_server.terminate();
    if (!m_server.waitForFinished(3000)) {
      m_server.kill();
      m_server.waitForFinished(3000);
    }
  }
}

// Meant to be called once per object: a second call would find the FIFO already there and return
// false.
bool PrivateSoundServer::start(QString* whyNot) {
  const QString program = QStandardPaths::findExecutable("pulseaudio");
  if (program.isEmpty()) {
    *whyNot = "pulseaudio is not installed";
    return false;
  }
  if (!m_folder.isValid()) {
    *whyNot = "no temporary folder";
    return false;
  }
  const QString folder = m_folder.path();
  const QString fifo = folder + "/sink";
  const QString socket = folder + "/native";
  if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) {
    *whyNot = "cannot make a FIFO";
    return false;
  }
  QFile script(folder + "/keystrel.pa");
  if (!script.open(QIODevice::WriteOnly)) {
    *whyNot = "cannot write the server's script";
    return false;
  }
  script.write(QString("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                       "load-module module-pipe-sink file=%2 sink_name=keystrel format=s16le "
                       "rate=44100 channels=1 use_system_clock_for_timing=yes\n"
                       "set-default-sink keystrel\n")
                   .arg(socket, fifo)
                   .toUtf8());
  script.close();
  QFile client(folder + "/client.conf");
  // Keeps the client library from starting a server of its own when it cannot connect.
  if (client.open(QIODevice::WriteOnly)) client.write("autospawn = no\n");
  client.close();

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Home, runtime, state and configuration folders all point into the temporary one, so the server
  // neither reads nor changes the user's own.
  for (const char* name :
       {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "XDG_CONFIG_HOME"}) {
    environment.insert(name, folder);
  }
  environment.remove("DBUS_SESSION_BUS_ADDRESS");
  environment.remove("DISPLAY");
  m_server.setProcessEnvironment(environment);
  m_server.setProcessChannelMode(QProcess::MergedChannels);
  m_server.start(program, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                           "--disable-shm=yes", "--log-target=stderr", "--log-level=error", "-F",
                           script.fileName()});
  if (!m_server.waitForStarted(5000)) {
    *whyNot = "pulseaudio did not start";
    return false;
  }
  const QDeadlineTimer deadline(10000);
  // A started process is not yet listening. Its socket appearing in the folder is the sign that
  // clients can connect.
  while (!QFileInfo::exists(socket)) {
    if (m_server.state() == QProcess::NotRunning || deadline.hasExpired()) {
      *whyNot = "pulseaudio stopped: " + QString::fromLocal8Bit(m_server.readAll());
      return false;
    }
    QThread::msleep(20);
  }

  // Changes the environment of the whole test process, so it must happen before a client connects.
  // The server received its own copy earlier.
  qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
  qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(client.fileName()));
  qputenv("PULSE_COOKIE", QFile::encodeName(folder + "/cookie"));
  // The path is captured by value because the thread outlives this call.
  m_reader = std::thread([this, fifo] {
    // Without O_NONBLOCK, opening would wait until a writer appears, and the thread could not
    // notice that it should stop.
    const int fd = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    char buffer[8192];
    while (!m_stopping) {
      pollfd waiting{fd, POLLIN, 0};
      // The timeout brings the loop back to the stop flag even while nothing arrives.
      if (poll(&waiting, 1, 50) <= 0) continue;
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) {
        const std::lock_guard<std::mutex> locker(m_lock);
        m_written.append(buffer, static_cast<qsizetype>(got));
      } else if (got == 0) {
        QThread::msleep(10);  // no writer yet
      }
    }
    close(fd);
  });
  return true;
}

std::vector<qint16> PrivateSoundServer::takeSamples() {
  QByteArray bytes;
  {
    const std::lock_guard<std::mutex> locker(m_lock);
    // Swapping keeps the lock short; the copying below no longer holds up the reader.
    bytes.swap(m_written);
  }
  std::vector<qint16> samples(static_cast<std::size_t>(bytes.size() / 2));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
  // A half sample stays for next time.
  if (bytes.size() % 2 != 0) {
    const std::lock_guard<std::mutex> locker(m_lock);
    // Put in front, because the reader may have appended more meanwhile. Of 5 bytes, 4 become two
    // samples and the fifth waits to be joined by its other half. This order holds only with one
    // caller at a time.
    m_written.prepend(bytes.right(1));
  }
  return samples;
}

}  // namespace keystrel::testing
