#pragma once

#include <memory>

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

namespace keystrel::host {

// One running copy per user session. The first copy holds a lock file and listens on a
// local socket only its own user can reach; a later copy hands its arguments and working
// directory over the socket and ends. A lock left by a copy that crashed is taken over.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `folder` is a per-user directory for the lock and the socket.
  SingleInstance(const QString& identifier, const QString& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this copy is now the running one. Needs no application object.
  bool claim();
  // Starts receiving hand-overs; call once the application object exists.
  bool listen();

  // Sends the hand-over to the running copy, trying for up to `timeoutMs`.
  // True when the running copy acknowledged it.
  bool handOver(const QStringList& arguments, const QString& workingDirectory, int timeoutMs);

  QString serverName() const { return m_serverName; }

  // The per-user folder used when none is given.
  static QString defaultFolder();

 Q_SIGNALS:
  void handOverReceived();

 private:
  void receive();

  QString m_serverName;
  QLockFile m_lock;
  std::unique_ptr<QLocalServer> m_server;
};

}  // namespace keystrel::host
