#pragma once

#include <QSet>
#include <QString>
#include <functional>

#include "engine/single_instance.h"

namespace Corvane {

/// What the machine says about itself, and the permissions that it grants.
class Device : public SingleInstance<Device> {
public:
    enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };
    using OnPermissionAnswer = std::function<void(PermissionAnswer)>;

    Device();

    /// The same at every start, and of no use to any other program.
    QString UniqueId() const;

    bool HasPermission(const QString& permission) const;
    void RequestPermission(const QString& permission, OnPermissionAnswer onAnswer);

    QString operatingSystem;
    QString manufacturer;
    QString model;
    /// A desktop has none, so 0.
    int androidApiLevel = 0;
    /// What a notch or a gesture bar takes from the screen, in design pixels.
    double topInset = 0;
    double bottomInset = 0;
    /// Asks the user. A desktop has no such dialog, and grants everything.
    std::function<void(const QString& permission, OnPermissionAnswer)> permissionDialog;

private:
    QSet<QString> granted_;
};

}  // namespace Corvane
