#include "platform/mail_message.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include "engine/clock.h"
#include "platform/files.h"

namespace Corvane {
namespace {

// Base64 has neither "-" nor "_", so no content can be taken for this.
constexpr char kBoundary[] = "=_corvane_part";

QByteArray CheckedAddress(const QString& address) {
    const QByteArray wire = WireAddress(address);
    if (wire.isEmpty()) throw std::invalid_argument("The mail address is not valid");
    return wire;
}

/// Encoded words on folded lines, each short enough for a header and never cut inside a character.
QByteArray EncodedWords(const QString& text) {
    constexpr qsizetype kBytesPerWord = 39;
    QByteArrayList words;
    for (QByteArray rest = text.toUtf8(); !rest.isEmpty();) {
        qsizetype length = std::min(rest.size(), kBytesPerWord);
        while (length < rest.size() && (rest.at(length) & 0xC0) == 0x80) --length;
        words.append("=?UTF-8?B?" + rest.left(length).toBase64() + "?=");
        rest.remove(0, length);
    }
    return words.join("\r\n ");
}

QByteArray Part(const QByteArray& headers, const QByteArray& content) {
    constexpr qsizetype kLineLength = 76;
    QByteArray part = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (qsizetype at = 0; at < encoded.size(); at += kLineLength) part += encoded.mid(at, kLineLength) + "\r\n";
    return part;
}

QByteArray TextPart(QString text) {
    static const QRegularExpression kLineBreak("\r\n|\r|\n");
    return Part("Content-Type: text/plain; charset=UTF-8\r\n", text.replace(kLineBreak, "\r\n").toUtf8());
}

QByteArray AttachmentPart(const QString& path) {
    const QFileInfo file(path);
    const auto content = file.isFile() ? Files::Read(path) : std::nullopt;
    if (!content) throw std::runtime_error("The attachment cannot be read");
    const QByteArray type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().toLatin1();
    const QByteArray name = file.fileName().toUtf8().toPercentEncoding();
    return Part("Content-Type: " + type + "\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" + name + "\r\n",
                *content);
}

}  // namespace

QByteArray WireAddress(const QString& address) {
    // No quoted local part: mail servers split a command at its blanks, so "two words"@host is refused on the way.
    static const QString local = R"(([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)+)";
    static const QString domain = R"([a-z0-9]([\w.-]*[a-z0-9])?\.[a-z][a-z.]*[a-z])";
    static const QRegularExpression form(
        R"(\A(?!\.)(?<local>)" + local + R"()(?<!\.)@(?<domain>)" + domain + R"()\z)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // What the domain's ASCII form must be: names of letters, digits and inner hyphens, so no underscore.
    static const QRegularExpression hostName(R"(\A([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+[a-z0-9]([a-z0-9-]*[a-z0-9])?\z)");

    const QRegularExpressionMatch match = form.match(address);
    if (!match.hasMatch()) return {};
    // Letters that only look like ASCII ones under case folding do not belong in a local part.
    const QString localPart = match.captured("local");
    if (std::ranges::any_of(localPart, [](QChar letter) { return letter.unicode() > 0x7E; })) return {};
    const QByteArray ascii = QUrl::toAce(match.captured("domain"));
    if (!hostName.match(QString::fromLatin1(ascii)).hasMatch()) return {};
    return localPart.toLatin1() + '@' + ascii;
}

QByteArray MailMessage::Compose() const {
    if (!blindCopy.isEmpty()) CheckedAddress(blindCopy);
    const QByteArray sender = CheckedAddress(from);
    QByteArray mail = "From: " + EncodedWords(fromName) + " <" + sender + ">\r\n";
    mail += "To: <" + CheckedAddress(to) + ">\r\n";
    mail += "Subject: " + EncodedWords(subject) + "\r\n";
    mail += "Date: " + ToUtc(Clock::UtcNow()).toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    mail += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + sender.mid(sender.indexOf('@')) + ">\r\n";
    mail += "MIME-Version: 1.0\r\n";
    if (attachment.isEmpty()) return mail + TextPart(body);

    const QByteArray divider = QByteArray("--") + kBoundary;
    mail += QByteArray("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"\r\n\r\n";
    mail += divider + "\r\n" + TextPart(body);
    mail += divider + "\r\n" + AttachmentPart(attachment);
    return mail + divider + "--\r\n";
}

}  // namespace Corvane
