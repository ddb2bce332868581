/*
 * Turns a message into log text in which the values under listed keys read "***". A read-only walk
 * looks for such a key first, and only a hit pays for a copy and a second walk that overwrites.
 * Both walks use the same two tests, so a new kind of secret has to be taught to both.
 */
#include "protocol/log_mask.h"

namespace Corvane {
namespace {

constexpr std::string_view kSecretKeys[] = {"passtoken", "otp",   "pass",       "password", "coupon_uid",
                                            "cpn_code",  "token", "auth_token", "sastoken"};

// The whole key must match, so every spelling needs its own entry in the list.
bool IsSecretKey(std::string_view key) {
    return std::ranges::find(kSecretKeys, key) != std::end(kSecretKeys);
}

/// Many records travel as JSON inside a text, where a key's closing quote may be escaped any number of times.
bool EmbedsSecret(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    for (size_t open = text.find('"'); open != text.npos; open = text.find('"', open + 1)) {
        // The name ends at a quote or a backslash, so both "otp" and \"otp\" yield otp.
        const size_t close = text.find_first_of("\"\\", open + 1);
        if (close != text.npos && IsSecretKey(std::string_view(text).substr(open + 1, close - open - 1))) return true;
    }
    return false;
}

bool HoldsSecret(const Json& value) {
    if (!value.is_structured()) return EmbedsSecret(value);
    for (auto child = value.begin(); child != value.end(); ++child) {
        // Only objects have keys, so the type is tested before key() is called.
        if ((value.is_object() && IsSecretKey(child.key())) || HoldsSecret(*child)) return true;
    }
    return false;
}

void Mask(Json& value) {
    // A text that embeds a secret is replaced whole, not just at the secret.
    if (EmbedsSecret(value)) value = "***";
    if (!value.is_structured()) return;
    for (auto child = value.begin(); child != value.end(); ++child) {
        if (value.is_object() && IsSecretKey(child.key())) *child = "***";
        Mask(*child);
    }
}

QString ToText(const Json& value) {
    // Invalid UTF-8 is written as a replacement character instead of making dump throw.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

QString MaskCredentials(const Json& message) {
    // Every packet comes through here, and hardly any needs the copy.
    if (!HoldsSecret(message)) return ToText(message);
    Json masked = message;
    Mask(masked);
    return ToText(masked);
}

}  // namespace Corvane
