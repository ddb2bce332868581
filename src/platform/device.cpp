/*
 * Gathers facts about the machine once, at construction, derives a stable id from the machine's or
 * a stored one, and keeps track of permissions granted while the program runs.
 */
#include "platform/device.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

#include "engine/application.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace Corvane {
namespace {

constexpr char kInstallationIdKey[] = "InstallationID";

// Reads one fact from the Linux firmware folder. A file that is missing or unreadable gives an
// empty text, and trimming removes the line end.
QString FirmwareFact(const QString& name) {
    return QString::fromUtf8(Files::Read("/sys/class/dmi/id/" + name).value_or("")).trimmed();
}

/// Stands in for the machine's id where there is none, as in a container.
QByteArray InstallationId() {
    Preferences& preferences = Preferences::Instance();
    // The id is made up once and then read back from the preferences; if they are lost, the next
    // call makes a different one.
    if (!preferences.HasKey(kInstallationIdKey)) {
        preferences.SetString(kInstallationIdKey, QUuid::createUuid().toString(QUuid::Id128));
    }
    return preferences.GetString(kInstallationIdKey).toUtf8();
}

}  // namespace

Device::Device()
    : operatingSystem(QSysInfo::prettyProductName()),
      manufacturer(FirmwareFact("sys_vendor")),
      model(FirmwareFact("product_name")) {
    // Where the firmware names no model, the processor architecture stands in, for example
    // "x86_64".
    if (model.isEmpty()) model = QSysInfo::currentCpuArchitecture();
}

QString Device::UniqueId() const {
    QByteArray machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty()) machineId = InstallationId();
    // The machine's own id is confidential, so only a keyed hash of it leaves the machine.
    const QByteArray product = Application::Instance().productName.toUtf8();
    // The machine id is the key and the product name the message, so another product name gives
    // another id. Of the 32 bytes of the hash 16 are kept, which makes 32 hex digits.
    return QMessageAuthenticationCode::hash(product, machineId, QCryptographicHash::Sha256).left(16).toHex();
}

bool Device::HasPermission(const QString& permission) const {
    // With no dialog installed everything counts as granted, so RequestPermission does not reach
    // the empty function.
    return !permissionDialog || granted_.contains(permission);
}

void Device::RequestPermission(const QString& permission, OnPermissionAnswer onAnswer) {
    // A permission already held is answered at once, inside this call; the caller must be ready
    // for that.
    if (HasPermission(permission)) return onAnswer(PermissionAnswer::Granted);
    // Only a grant is remembered, and only in memory. After a denial the next request opens the
    // dialog again.
    permissionDialog(permission, WhileAlive([this, permission, onAnswer](PermissionAnswer answer) {
                         if (answer == PermissionAnswer::Granted) granted_.insert(permission);
                         onAnswer(answer);
                     }));
}

}  // namespace Corvane
