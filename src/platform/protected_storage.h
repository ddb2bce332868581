#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "engine/single_instance.h"

namespace Corvane {

/// Somewhere that secrets are kept. Requests are carried out in order, and a read is answered later, never at once.
class Vault {
public:
    /// Is given the empty text when nothing is stored, or the vault cannot be reached.
    using OnRead = std::function<void(const QString& secret)>;

    virtual ~Vault() = default;
    virtual void Read(const QString& key, OnRead onRead) = 0;
    virtual void Write(const QString& key, const QString& secret) = 0;
    virtual void Delete(const QString& key) = 0;
};

/// The system keychain. Where there is none nothing is kept: a secret never falls back to a file.
class Keychain : public Vault {
public:
    void Read(const QString& key, OnRead onRead) override;
    void Write(const QString& key, const QString& secret) override;
    void Delete(const QString& key) override;
};

/// The vault that holds the client's credentials between runs.
class ProtectedStorage : public SingleInstance<ProtectedStorage> {
public:
    std::shared_ptr<Vault> vault = std::make_shared<Keychain>();
};

}  // namespace Corvane
