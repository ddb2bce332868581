#pragma once

#include <QString>

namespace Corvane {

/// The one rule for a mail address, which the forms ask as well as the sender: the address as it goes on the wire, its
/// local part as it stands and its domain in ASCII. Empty when no mail can go there.
QByteArray WireAddress(const QString& address);

/// A plain-text mail. Any of it may have been typed by a player.
struct MailMessage {
    QString from;
    QString fromName;
    QString to;
    /// May be empty. It shows in no header.
    QString blindCopy;
    QString subject;
    QString body;
    /// The path of a file; may be empty.
    QString attachment;

    /// Headers and content as they go on the wire: ASCII lines, none of which the fields can break or begin with a dot.
    /// Throws for an invalid address or an unreadable attachment.
    QByteArray Compose() const;
};

}  // namespace Corvane
