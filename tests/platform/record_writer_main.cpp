// Commits bursts of records to a database for as long as it lives, telling its parent each
// burst number once the commit is reported durable. The crash test kills it at random moments.

#include <cstdio>

#include <QCoreApplication>
#include <QCryptographicHash>

#include "platform/sqlite_record_database.h"

using namespace keystrel;

namespace {

// A record that carries its own checksum, so a torn text is recognised.
QString recordText(int burst, int key) {
  const QString body = QStringLiteral("%1:%2:%3")
                           .arg(burst)
                           .arg(key)
                           .arg(QString(100 + (burst * 37 + key * 11) % 900, QLatin1Char('x')));
  const QString sum = QString::fromLatin1(
      QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha1).toHex());
  return body + QLatin1Char('|') + sum;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  platform::SqliteRecordDatabaseOpener opener(QString::fromLocal8Bit(argv[1]));
  std::shared_ptr<records::RecordDatabase> database;
  std::function<void(int)> burst = [&](int number) {
    records::RecordEntries entries;
    for (int key = 0; key < 5; ++key) {
      entries.append({QStringLiteral("key-%1").arg(key), recordText(number, key)});
    }
    database->commit(entries, [&, number](records::DatabaseResult error) {
      if (error) {
        std::fprintf(stderr, "%s\n", qPrintable(records::databaseErrorText(*error)));
        QCoreApplication::exit(1);
        return;
      }
      std::printf("%d\n", number);
      std::fflush(stdout);
      burst(number + 1);
    });
  };
  opener.open([&](std::shared_ptr<records::RecordDatabase> opened, records::DatabaseResult error) {
    if (!opened) {
      std::fprintf(stderr, "%s\n", qPrintable(records::databaseErrorText(*error)));
      QCoreApplication::exit(1);
      return;
    }
    database = std::move(opened);
    std::printf("open\n");
    std::fflush(stdout);
    burst(1);
  });
  return QCoreApplication::exec();
}
