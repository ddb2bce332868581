#include "platform/mail_message.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

#include "engine/clock.h"
#include "platform/files.h"

namespace Corvane {
namespace {

// Base64 has neither "-" nor "_", so no content can be taken for this.
constexpr char kBoundary[] = "=_corvane_part";

QByteArray CheckedAddress(const QString& address) {
    static const QRegularExpression kForm(R"(\A[A-Za-z0-9!#$%&'*+/=?^_`{|}~.-]+@[A-Za-z0-9.-]+\z)");
    if (!kForm.match(address).hasMatch()) throw std::invalid_argument("The mail address is not valid");
    return address.toLatin1();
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
