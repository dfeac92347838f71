#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QMap>
#include <QString>

namespace keystrel::records {

// Every record-database value by key.
using RecordMap = QMap<QString, QString>;

// One change of a commit: a text to put, or none to delete the key.
struct RecordEntry {
  QString key;
  std::optional<QString> text;

  bool operator==(const RecordEntry&) const = default;
};
using RecordEntries = QList<RecordEntry>;

inline const QString kDatabaseDidNotOpen = QStringLiteral("the database did not open");
inline const QString kDatabaseBlocked = QStringLiteral("the database is blocked");
inline const QString kTransactionAborted = QStringLiteral("the transaction was aborted");
inline const QString kTransactionFailed = QStringLiteral("the transaction failed");

// The durable, transactional key-value database behind the record store. Every operation
// completes later, on the thread that asked.
class RecordDatabase {
 public:
  using ReadDone = std::function<void(std::optional<RecordMap>)>;
  // None on success, else what went wrong.
  using CommitDone = std::function<void(std::optional<QString> error)>;

  virtual ~RecordDatabase() = default;

  virtual void readAll(ReadDone done) = 0;
  // One atomic transaction, reported done only once it is durable.
  virtual void commit(RecordEntries entries, CommitDone done) = 0;
  // Lets go of the database file; the next operation opens it again.
  virtual void close(std::function<void()> done) = 0;
};

class RecordDatabaseOpener {
 public:
  using Opened = std::function<void(std::shared_ptr<RecordDatabase>, QString error)>;

  virtual ~RecordDatabaseOpener() = default;
  // Gives the open database, or none with the reason.
  virtual void open(Opened done) = 0;
};

// Stands in when there is no real database: refuses every read and commit.
class RefusingDatabase final : public RecordDatabase {
 public:
  void readAll(ReadDone done) override { done(std::nullopt); }
  void commit(RecordEntries, CommitDone done) override { done(kTransactionFailed); }
  void close(std::function<void()> done) override { done(); }
};

}  // namespace keystrel::records
