#include "platform/json_file_preference_storage.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace keystrel::platform {

JsonFilePreferenceStorage::JsonFilePreferenceStorage(QString path) : m_path(std::move(path)) {
  QFile file(m_path);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    m_readable = false;
    return;
  }
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it.value().isString()) m_values.insert(it.key(), it.value().toString());
  }
}

QString JsonFilePreferenceStorage::filePath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("keystrel-preferences.json"));
}

std::optional<QString> JsonFilePreferenceStorage::value(const QString& key) const {
  const auto it = m_values.constFind(key);
  if (it == m_values.cend()) return std::nullopt;
  return *it;
}

bool JsonFilePreferenceStorage::setValue(const QString& key, const QString& text) {
  m_values.insert(key, text);
  return save();
}

bool JsonFilePreferenceStorage::removeValue(const QString& key) {
  m_values.remove(key);
  return save();
}

bool JsonFilePreferenceStorage::save() const {
  QJsonObject object;
  for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
    object.insert(it.key(), *it);
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  QSaveFile file(m_path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
  return file.commit();
}

}  // namespace keystrel::platform
