#pragma once

#include <QCoreApplication>
#include <QHash>

#include "engine/log.h"
#include "engine/pending_work.h"
#include "platform/protected_storage.h"

namespace Corvane {

/// Keeps secrets across a harness's restarts. Like the keychain, it answers a read later.
class MemoryVault : public Vault {
public:
    void Read(const QString& key, OnRead onRead) override {
        auto answer = [onRead, secret = secrets.value(key), work = PendingWork()] { Guarded([&] { onRead(secret); }); };
        QMetaObject::invokeMethod(qApp, std::move(answer), Qt::QueuedConnection);
    }
    void Write(const QString& key, const QString& secret) override { secrets.insert(key, secret); }
    void Delete(const QString& key) override { secrets.remove(key); }

    QHash<QString, QString> secrets;
};

}  // namespace Corvane
