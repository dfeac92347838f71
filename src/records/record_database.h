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

// What went wrong with the record database.
enum class DatabaseError {
  DidNotOpen,
  Blocked,
  TransactionAborted,
  TransactionFailed,
  // The file was written by a newer Keystrel; it is left exactly as it is.
  NewerVersion,
};

// The words for an error, as the learner's reports would carry them.
QString databaseErrorText(DatabaseError error);

// None when an operation worked, else what went wrong.
using DatabaseResult = std::optional<DatabaseError>;

// The durable, transactional key-value database behind the record store. Every operation
// completes later, on the thread that asked.
class RecordDatabase {
 public:
  using ReadDone = std::function<void(std::optional<RecordMap>)>;
  using CommitDone = std::function<void(DatabaseResult)>;

  virtual ~RecordDatabase() = default;

  virtual void readAll(ReadDone done) = 0;
  // One atomic transaction, reported done only once it is durable.
  virtual void commit(RecordEntries entries, CommitDone done) = 0;
  // Lets go of the database file; the next operation opens it again.
  virtual void close(std::function<void()> done) = 0;
};

class RecordDatabaseOpener {
 public:
  // The open database, or none with the reason.
  using Opened = std::function<void(std::shared_ptr<RecordDatabase>, DatabaseResult)>;

  virtual ~RecordDatabaseOpener() = default;
  virtual void open(Opened done) = 0;
};

// Stands in when there is no real database: refuses every read and commit.
class RefusingDatabase final : public RecordDatabase {
 public:
  void readAll(ReadDone done) override { done(std::nullopt); }
  void commit(RecordEntries, CommitDone done) override { done(DatabaseError::TransactionFailed); }
  void close(std::function<void()> done) override { done(); }
};

}  // namespace keystrel::records
