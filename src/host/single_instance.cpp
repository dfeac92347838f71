#include "host/single_instance.h"


#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace keystrel::host {
namespace {

constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr int kReceiveTimeoutMs = 2000;
const QByteArray kAcknowledgement = QByteArrayLiteral("ok\n");

QString socketName(const QString& identifier, const QString& folder) {
#if defined(Q_OS_WIN)
  // Named pipes live in one namespace; the user's name keeps sessions of users apart.
  Q_UNUSED(folder);
  return identifier + QLatin1Char('-') + QDir::home().dirName();
#else
  return QDir(folder).filePath(identifier + QStringLiteral(".socket"));
#endif
}

}  // namespace

SingleInstance::SingleInstance(const QString& identifier, const QString& folder, QObject* parent)
    : QObject(parent)
    , m_serverName(socketName(identifier, folder))
    , m_lock(QDir(folder).filePath(identifier + QStringLiteral(".lock"))) {
  // Only a lock whose owner is gone is stale, however old it is.
  m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  if (m_server) m_server->close();
}

QString SingleInstance::defaultFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  return folder;
}

bool SingleInstance::claim() {
  if (m_lock.tryLock(0)) return true;
  // A lock that cannot even be read is no proof of another copy: better a window than none.
  return m_lock.error() != QLockFile::LockFailedError;
}

bool SingleInstance::listen() {
  // The socket of a copy that crashed may still lie there; the lock says it is ours now.
  QLocalServer::removeServer(m_serverName);
  m_server = std::make_unique<QLocalServer>();
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::receive);
  return m_server->listen(m_serverName);
}

void SingleInstance::receive() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (!socket->canReadLine() && socket->bytesAvailable() < kMaxMessageBytes) return;
      // What a later copy sends is not used: its arrival alone asks for the window.
      socket->readAll();
      socket->write(kAcknowledgement);
      socket->flush();
      socket->disconnectFromServer();
      Q_EMIT handOverReceived();
    });
    QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] { socket->abort(); });
  }
}

bool SingleInstance::handOver(const QStringList& arguments, const QString& workingDirectory,
                              int timeoutMs) {
  const QJsonObject message{{QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)},
                            {QStringLiteral("workingDirectory"), workingDirectory}};
  QByteArray line =
      QJsonDocument(message).toJson(QJsonDocument::Compact).left(kMaxMessageBytes - 1);
  line.append('\n');

  // The running copy may be starting at this very moment, before it listens: keep trying.
  const QDeadlineTimer deadline(timeoutMs);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(
            static_cast<int>(std::min<qint64>(500, deadline.remainingTime())))) {
      socket.write(line);
      socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
      QByteArray answer;
      while (!answer.endsWith('\n') &&
             socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
        answer += socket.readAll();
      }
      return answer == kAcknowledgement;
    }
    QThread::msleep(50);
  }
  return false;
}

}  // namespace keystrel::host
