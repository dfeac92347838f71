#include "platform/json_file_preference_storage.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace keystrel::platform {

JsonFilePreferenceStorage::JsonFilePreferenceStorage(QString path) : m_path(std::move(path)) {
  QFile file(m_path);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    m_readable = false;
    return;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    m_readable = false;
    return;
  }
  m_object = document.object();
}

QString JsonFilePreferenceStorage::filePath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("keystrel-preferences.json"));
}

QString JsonFilePreferenceStorage::damagedCopyPath(const QString& path) {
  const QFileInfo info(path);
  for (int number = 1;; ++number) {
    const QString name =
        number == 1 ? QStringLiteral("%1.damaged.json").arg(info.completeBaseName())
                    : QStringLiteral("%1.damaged-%2.json").arg(info.completeBaseName()).arg(number);
    const QString candidate = info.dir().filePath(name);
    if (!QFileInfo::exists(candidate)) return candidate;
  }
}

std::optional<QString> JsonFilePreferenceStorage::value(const QString& key) const {
  const QJsonValue stored = m_object.value(key);
  if (!stored.isString()) return std::nullopt;
  return stored.toString();
}

bool JsonFilePreferenceStorage::setValue(const QString& key, const QString& text) {
  m_object.insert(key, text);
  return save();
}

bool JsonFilePreferenceStorage::removeValue(const QString& key) {
  m_object.remove(key);
  return save();
}

bool JsonFilePreferenceStorage::keepDamagedFile() {
  if (m_readable || m_damagedKept || !QFileInfo::exists(m_path)) return true;
  m_damagedKept = QFile::copy(m_path, damagedCopyPath(m_path));
  return m_damagedKept;
}

bool JsonFilePreferenceStorage::save() {
  if (!keepDamagedFile()) return false;
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  QSaveFile file(m_path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(m_object).toJson(QJsonDocument::Compact));
  return file.commit();
}

}  // namespace keystrel::platform
