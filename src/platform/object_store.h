#pragma once

#include <QUrl>
#include <map>

#include "engine/clock.h"
#include "engine/routine.h"

namespace Corvane {

/// A client of an S3-compatible store that does one thing: it pre-signs upload addresses (signature version 4) with
/// the temporary credentials of an identity pool.
class ObjectStore : public Trackable {
public:
    struct Config {
        /// "region:identifier"; the store lies in the same region.
        QString identityPoolId;
        QString identityEndpoint;
        QString storeEndpoint;
    };

    struct PutRequest {
        QString bucket;
        QString key;
        std::chrono::seconds expiresIn;
        /// By lower-case name. The upload must carry exactly these values.
        std::map<QByteArray, QByteArray> headers;
    };

    /// Throws when a setting is missing.
    explicit ObjectStore(Config config);

    /// Throws when the identity provider refuses or cannot be reached.
    Routine FetchCredentials();
    bool HasCredentialsFor(TimeSpan span) const { return Clock::UtcNow() + span < expiration_; }

    /// The address is itself a credential: never log it. Throws without valid credentials.
    QUrl PresignPut(const PutRequest& request) const;

private:
    Config config_;
    QByteArray accessKeyId_;
    QByteArray secretKey_;
    QByteArray sessionToken_;
    DateTime expiration_ = kMinDateTime;
};

}  // namespace Corvane
