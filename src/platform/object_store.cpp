/*
 * Fetches temporary credentials from the identity endpoint and signs upload addresses with them.
 * FetchCredentials makes two requests in turn, since the second needs the identity that the first
 * returns, and must have succeeded before PresignPut can work. PresignPut sends nothing: it
 * computes the signature locally from the stored keys, the clock and the request.
 */
#include "platform/object_store.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include "platform/http.h"

namespace Corvane {
namespace {

constexpr char kAlgorithm[] = "AWS4-HMAC-SHA256";

QByteArray Hmac(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray TextAt(const Json& object, const char* key) {
    return QByteArray::fromStdString(object.at(key).get<std::string>());
}

HttpRequest AskIdentity(const QString& endpoint, const QByteArray& operation, const char* key, const QString& value) {
    QNetworkRequest request{QUrl(endpoint)};
    request.setRawHeader("Content-Type", "application/x-amz-json-1.1");
    request.setRawHeader("X-Amz-Target", "AWSCognitoIdentityService." + operation);
    // An inner pair led by a string makes an object, {"IdentityId": "..."}, not a list.
    return {request, "POST", WriteJson({{key, value}})};
}

Json AnswerOf(const HttpResponse& response) {
    if (!response.ok) throw std::runtime_error(response.error.toStdString());
    // A body that is not JSON becomes null, on which the callers' `at` throws, so a garbled answer
    // fails like a refused one.
    return ParseJson(response.body).value_or(Json());
}

}  // namespace

ObjectStore::ObjectStore(Config config) : config_(std::move(config)) {
    // The colon is required because PresignPut takes the region from the part before it.
    if (!config_.identityPoolId.contains(':') || !Http::IsWebAddress(QUrl(config_.identityEndpoint)) ||
        !Http::IsWebAddress(QUrl(config_.storeEndpoint))) {
        throw std::invalid_argument("the object store's settings are incomplete");
    }
}

Routine ObjectStore::FetchCredentials() {
    const QString endpoint = config_.identityEndpoint;
    const HttpResponse identity = co_await AskIdentity(endpoint, "GetId", "IdentityPoolId", config_.identityPoolId);
    const QString identityId = TextAt(AnswerOf(identity), "IdentityId");
    const HttpResponse granted = co_await AskIdentity(endpoint, "GetCredentialsForIdentity", "IdentityId", identityId);

    const Json credentials = AnswerOf(granted).at("Credentials");
    accessKeyId_ = TextAt(credentials, "AccessKeyId");
    secretKey_ = TextAt(credentials, "SecretKey");
    sessionToken_ = TextAt(credentials, "SessionToken");
    // Set last: if a first fetch fails on an earlier field, HasCredentialsFor still answers false.
    // A fraction in the number is cut off.
    expiration_ = DateTime(std::chrono::seconds(credentials.at("Expiration").get<uint32_t>()));
}

QUrl ObjectStore::PresignPut(const PutRequest& request) const {
    // A zero span: the credentials need only be valid at this moment.
    if (!HasCredentialsFor({})) throw std::runtime_error("no valid credentials for the object store");

    QUrl url(config_.storeEndpoint);
    // Slashes stay as separators and the rest is encoded: endpoint path "/", bucket "pics" and key
    // "a b/c" give "/pics/a%20b/c".
    const QByteArray path = QUrl::toPercentEncoding(url.path() + request.bucket + '/' + request.key, "/");
    const QByteArray stamp = ToUtc(Clock::UtcNow()).toString("yyyyMMdd'T'HHmmss'Z'").toLatin1();
    // Day, region, service and a fixed ending. The order matters, as the credential, the signed
    // text and the key derivation all use this list.
    const QByteArrayList scope{stamp.left(8), config_.identityPoolId.section(':', 0, 0).toUtf8(), "s3", "aws4_request"};

    auto headers = request.headers;
    // The host must be signed too. The map keeps the names sorted, as the canonical form demands.
    headers["host"] = url.authority(QUrl::FullyEncoded).toLatin1();
    QByteArrayList headerNames;
    QByteArray headerLines;
    for (const auto& [name, value] : headers) {
        headerNames.append(name);
        headerLines += name + ':' + value + '\n';
    }

    // The signed form lists the parameters in alphabetical order.
    const QByteArray query = QByteArray("X-Amz-Algorithm=") + kAlgorithm +
                             "&X-Amz-Credential=" + (accessKeyId_ + '/' + scope.join('/')).toPercentEncoding() +
                             "&X-Amz-Date=" + stamp +
                             "&X-Amz-Expires=" + QByteArray::number(qint64(request.expiresIn.count())) +
                             "&X-Amz-Security-Token=" + sessionToken_.toPercentEncoding() +
                             "&X-Amz-SignedHeaders=" + headerNames.join(';').toPercentEncoding();
    // Each header line already ends in a line break, so the join adds the blank line required
    // after them. The body is left out of the signature, as it is not known here.
    const QByteArrayList canonical{"PUT", path, query, headerLines, headerNames.join(';'), "UNSIGNED-PAYLOAD"};
    const QByteArray digest = QCryptographicHash::hash(canonical.join('\n'), QCryptographicHash::Sha256).toHex();

    QByteArray key = "AWS4" + secretKey_;
    // Each result is the key for the next step, so the final key is bound to this day, region and
    // service.
    for (const QByteArray& part : scope) key = Hmac(key, part);
    const QByteArray signature = Hmac(key, QByteArrayList{kAlgorithm, stamp, scope.join('/'), digest}.join('\n'));

    // The path is already encoded. The default mode would turn "%20" into "%2520", which no longer
    // matches what was signed.
    url.setPath(path, QUrl::StrictMode);
    url.setQuery(query + "&X-Amz-Signature=" + signature.toHex(), QUrl::StrictMode);
    return url;
}

}  // namespace Corvane
