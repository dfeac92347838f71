/*
 * Keeps two flags, dark and reduced motion, in step with the desktop. The constructor reads the
 * current settings once, without a signal; elsewhere than on Windows it then listens on the
 * session bus for changes. There, first reads and later changes both pass through unwrap and
 * apply, so a value means the same whichever way it came.
 */
#include "platform/portal_system_appearance.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSettings>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace keystrel::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kKdeGlobals = QStringLiteral("org.kde.kdeglobals.KDE");
// Long enough for a running portal, short enough not to hold up the start without one.
constexpr int kReadTimeoutMs = 300;

// The portal wraps values in one or two variants depending on its version.
QVariant unwrap(QVariant value) {
  // Each pass takes off one variant layer, so none, one or two make no difference to the caller.
  while (value.canConvert<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  // A nested variant may arrive still undecoded, as a QDBusArgument; it is extracted and unwrapped
  // again.
  if (value.canConvert<QDBusArgument>()) {
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() == QDBusArgument::VariantType) {
      QDBusVariant inner;
      argument >> inner;
      return unwrap(inner.variant());
    }
  }
  return value;
}

}  // namespace

PortalSystemAppearance::PortalSystemAppearance(QObject* parent) : shell::SystemAppearance(parent) {
  readAll();
#if !defined(Q_OS_WIN)
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
  }
#endif
}

void PortalSystemAppearance::readAll() {
#if defined(Q_OS_WIN)
  const QSettings personalise(
      QStringLiteral(
          "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
      QSettings::NativeFormat);
  // A missing value counts as 1, which is light; 0 turns dark on.
  m_dark = personalise.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
  BOOL animations = TRUE;
  // If the call fails, the flag keeps its default.
  if (SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0)) {
    m_reducedMotion = !animations;
  }
#else
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  const std::pair<QString, QString> settings[] = {
      {kAppearance, QStringLiteral("color-scheme")},
      {kGnomeInterface, QStringLiteral("enable-animations")},
      {kKdeGlobals, QStringLiteral("AnimationDurationFactor")}};
  // The GNOME and KDE entries set the same flag, so when both answer, the later one in the list
  // decides.
  for (const auto& [group, key] : settings) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << group << key;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReadTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
      // No portal at all: asking on would only wait out the same timeout again.
      if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
          reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
        return;
      }
      // Another error, such as a group this desktop does not have, costs only this setting; its
      // flag stays as it was.
      continue;
    }
    apply(group, key, unwrap(reply.arguments().first()));
  }
#endif
}

// Returns whether either flag really changed, which is what settingChanged needs to decide on a
// signal. Any other group or key changes nothing and gives false.
bool PortalSystemAppearance::apply(const QString& group, const QString& key,
                                   const QVariant& value) {
  const bool wasDark = m_dark;
  const bool wasReduced = m_reducedMotion;
  if (group == kAppearance && key == QLatin1String("color-scheme")) {
    m_dark = value.toUInt() == 1;  // 1: prefers dark; 0: no preference; 2: prefers light
  } else if (group == kGnomeInterface && key == QLatin1String("enable-animations")) {
    m_reducedMotion = !value.toBool();
  } else if (group == kKdeGlobals && key == QLatin1String("AnimationDurationFactor")) {
    // Only a factor of exactly 0 counts as reduced: 0.5 gives faster animations but leaves the
    // flag false.
    m_reducedMotion = value.toDouble() == 0.0;
  }
  return wasDark != m_dark || wasReduced != m_reducedMotion;
}

void PortalSystemAppearance::settingChanged(const QString& group, const QString& key,
                                            const QDBusVariant& value) {
  if (apply(group, key, unwrap(value.variant()))) Q_EMIT changed();
}

}  // namespace keystrel::platform
