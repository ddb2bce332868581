#include "platform/screen_awake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QUuid>

namespace Corvane {

void KeepScreenAwake(QObject* owner, const QString& reason) {
    // Without an address the bus library would start a bus of its own.
    if (QGuiApplication::platformName() == "offscreen" || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;

    // The service forgets a request when its connection closes, so each has its own and no reply has to be awaited.
    const QString connection = QUuid::createUuid().toString();
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << reason;
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(inhibit);
    QObject::connect(owner, &QObject::destroyed, [connection] { QDBusConnection::disconnectFromBus(connection); });
}

}  // namespace Corvane
