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
  // Transactions that committed, in order.
  QList<records::RecordEntries> committed;
  int attempts = 0;
  int closes = 0;

  void readAll(ReadDone done) override {
    m_tasks.post([this, done] {
      if (refuseReads) {
        done(std::nullopt);
      } else {
        done(data);
      }
    });
  }

  void commit(records::RecordEntries entries, CommitDone done) override {
    ++attempts;
    const bool succeeds =
        nextCommitsSucceed.isEmpty() ? !refuseCommits : nextCommitsSucceed.takeFirst();
    m_tasks.post([this, entries, done, succeeds] {
      if (!succeeds) {
        done(records::kTransactionFailed);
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
        done(nullptr, records::kDatabaseDidNotOpen);
      } else {
        done(m_database, {});
      }
    });
  }

 private:
  ManualTaskQueue& m_tasks;
  std::shared_ptr<FakeRecordDatabase> m_database;
};

}  // namespace keystrel::testing
