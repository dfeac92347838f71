#pragma once

#include <QList>

#include "records/record_database.h"
#include "support/manual_task_queue.h"

namespace keystrel::testing {

// A record database in memory whose completions wait in the test's task queue, and which
// refuses opens, reads and commits when told to.
class FakeRecordDatabase final : public records::RecordDatabase {
 public:
  explicit FakeRecordDatabase(ManualTaskQueue& tasks) : m_tasks(tasks) {}

  records::RecordMap data;
  bool refuseReads = false;
  bool refuseCommits = false;
  // Outcomes for the next commits, taken in turn before `refuseCommits` applies.
  QList<bool> nextCommitsSucceed;
  // Texts that read back differently from what was committed, as a failing disk might.
  QMap<QString, QString> readsBackAs;
  // Transactions that committed, in order.
  QList<records::RecordEntries> committed;
  int attempts = 0;
  int closes = 0;

  void readAll(ReadDone done) override {
    m_tasks.post([this, done] {
      if (refuseReads) {
        done(std::nullopt);
      } else {
        records::RecordMap read = data;
        for (auto it = readsBackAs.cbegin(); it != readsBackAs.cend(); ++it) {
          if (read.contains(it.key())) read.insert(it.key(), it.value());
        }
        done(read);
      }
    });
  }

  void commit(records::RecordEntries entries, CommitDone done) override {
    ++attempts;
    const bool succeeds =
        nextCommitsSucceed.isEmpty() ? !refuseCommits : nextCommitsSucceed.takeFirst();
    m_tasks.post([this, entries, done, succeeds] {
      if (!succeeds) {
        done(records::DatabaseError::TransactionFailed);
        return;
      }
      for (const records::RecordEntry& entry : entries) {
        if (entry.text) {
          data.insert(entry.key, *entry.text);
        } else {
          data.remove(entry.key);
        }
      }
      committed.append(entries);
      done(std::nullopt);
    });
  }

  void close(std::function<void()> done) override {
    ++closes;
    m_tasks.post(std::move(done));
  }

 private:
  ManualTaskQueue& m_tasks;
};

class FakeDatabaseOpener final : public records::RecordDatabaseOpener {
 public:
  FakeDatabaseOpener(ManualTaskQueue& tasks, std::shared_ptr<FakeRecordDatabase> database)
      : m_tasks(tasks), m_database(std::move(database)) {}

  bool refuse = false;

  void open(Opened done) override {
    m_tasks.post([this, done] {
      if (refuse) {
        done(nullptr, records::DatabaseError::DidNotOpen);
      } else {
        done(m_database, std::nullopt);
      }
    });
  }

 private:
  ManualTaskQueue& m_tasks;
  std::shared_ptr<FakeRecordDatabase> m_database;
};

}  // namespace keystrel::testing
