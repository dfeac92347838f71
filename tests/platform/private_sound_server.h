#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace keystrel::testing {

// A PulseAudio server of the test's own, in a temporary folder, whose only sink writes what
// it plays (16-bit mono at 44 100 Hz) into a FIFO that this object reads. Clients of this
// process reach it through PULSE_SERVER; no system daemon is touched.
class PrivateSoundServer {
 public:
  ~PrivateSoundServer();

  // False, with the reason, when the server cannot run on this machine.
  bool start(QString* whyNot);
  // The samples the sink has written since the last call.
  std::vector<qint16> takeSamples();

 private:
  QTemporaryDir m_folder;
  QProcess m_server;
  std::thread m_reader;
  std::atomic<bool> m_stopping = false;
  std::mutex m_lock;
  QByteArray m_written;  // guarded by m_lock
};

}  // namespace keystrel::testing
