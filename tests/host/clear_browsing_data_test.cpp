/*
 * Checks that clearing the browsing data removes the program's data and cache folders whole, and
 * that it refuses when the folder is not the program's own. The paths depend on the application
 * name, so each test sets the name before it asks for a path. Qt's test mode keeps the standard
 * locations away from the user's real files.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "host/app_identity.h"
#include "host/host_operations.h"
#include "platform/data_area.h"

namespace keystrel::host {
namespace {

// A failed assertion here leaves only this helper; the calling test is marked as failed but
// carries on.
void writeFile(const QString& folder, const QString& name) {
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile file(QDir(folder).filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("kept");
}

class ClearBrowsingDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    // The name is global to the process, so it is saved here and put back for later tests.
    m_name = QCoreApplication::applicationName();
  }
  void TearDown() override {
    QCoreApplication::setApplicationName(m_name);
    QStandardPaths::setTestModeEnabled(false);
  }
  QString m_name;
};

TEST_F(ClearBrowsingDataTest, ErasesTheDataAreaAndCaches) {
  QCoreApplication::setApplicationName(kIdentifier);
  writeFile(platform::dataAreaPath(), QStringLiteral("keystrel-desktop.sqlite"));
  writeFile(QDir(platform::dataAreaPath()).filePath(QStringLiteral("nested")), QStringLiteral("x"));
  writeFile(platform::cacheAreaPath(), QStringLiteral("cache"));

  DesktopHostOperations host;
  EXPECT_TRUE(host.clearBrowsingData());
  EXPECT_FALSE(QDir(platform::dataAreaPath()).exists());
  EXPECT_FALSE(QDir(platform::cacheAreaPath()).exists());
  EXPECT_TRUE(host.clearBrowsingData());  // nothing left to erase is no failure
}

TEST_F(ClearBrowsingDataTest, NeverErasesAFolderThatIsNotTheProgramsOwn) {
  QCoreApplication::setApplicationName(QString());
  const QString shared = platform::dataAreaPath();
  writeFile(shared, QStringLiteral("someone-elses"));
  DesktopHostOperations host;
  // The refusal must also leave the file in place. The test then removes the file itself, since
  // nothing else does.
  EXPECT_FALSE(host.clearBrowsingData());
  EXPECT_TRUE(QFile::exists(QDir(shared).filePath(QStringLiteral("someone-elses"))));
  QFile::remove(QDir(shared).filePath(QStringLiteral("someone-elses")));
}

}  // namespace
}  // namespace keystrel::host
