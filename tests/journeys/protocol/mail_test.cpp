/*
 * Sends mail through SendEmail to the sandbox's mail server and reads back what arrived. Every
 * test but the last goes through the Send helper, which also checks the loading popup and that the
 * callback comes exactly once, after the call has returned. Text typed by the player has to arrive
 * unchanged as content and must not alter headers or recipients. The last test covers the stored
 * password, which depends on the key in the settings.
 */
#include "foundation/send_email.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

class Mail : public JourneyTest {
protected:
    void SetUp() override { OpenWindow(); }

    /// Sends, and checks what must hold however that ends.
    SmtpResult Send(const QString& to, const QString& subject = "Hello", const QString& body = "Text",
                    const QString& attachment = {}) {
        std::vector<SmtpResult> results;
        // Refers to the local vector, so the send has to finish within the one second stepped
        // below; a later callback would write to a vector that is gone.
        const auto completed = [&](const SmtpResult& result) { results.push_back(result); };
        SendEmail::SendEmailAsync("player@corvane.test", to, subject, body, completed, attachment);
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(Find("PopupLoading"));
        Step(1);
        EXPECT_EQ(results.size(), 1u);
        EXPECT_FALSE(Find("PopupLoading"));
        return results.at(0);
    }

    Json Mails() { return Control({{"cmd", "mail"}}).at("mails"); }
    static void Set(const char* name, const Json& value) { Settings::Instance().Merge({{"mail", {{name, value}}}}); }

    QTemporaryDir folder;
};

TEST_F(Mail, AnInquiryArrivesEncryptedAndWholeWhateverWasTyped) {
    const QString subject = "表題：" + QString("クーポン").repeated(12) + "\r\nBcc: thief@corvane.test";
    // A line with a lone dot ends a message in SMTP, and leading dots are doubled on the way. The
    // body has both, and must come back exactly as typed.
    const QString body = "안녕\r\n.\r\nRCPT TO:<thief@corvane.test>\r\n..end";
    const QString name = "화면 \"1\"\r\nX-Evil: 1.png";
    // The length of 10 is given because the data has a zero byte, at which a plain string would
    // end. Repeated, it makes 200,000 bytes.
    const QByteArray picture = QByteArray("\x89PNG\0\r\n.\r\n", 10).repeated(20'000);
    Files::WriteAtomically(folder.filePath(name), picture);

    // With no recipient given, the mail goes to the support address, and to the archive as well.
    EXPECT_TRUE(Send("", subject, body, folder.filePath(name)).IsSent());
    const Json mail = Mails().at(0);
    EXPECT_EQ(mail.at("secure"), true);
    EXPECT_EQ(mail.at("from"), "support@corvane.test");
    EXPECT_EQ(mail.at("to").dump(), R"(["support@corvane.test","archive@corvane.test"])");
    EXPECT_EQ(mail.at("subject"), Json("[Corvane] " + subject));
    EXPECT_EQ(mail.at("text"), Json(body));
    EXPECT_EQ(mail.at("attachments").at(0).at("name"), Json(name));
    EXPECT_EQ(mail.at("attachments").at(0).at("type"), "image/png");
    EXPECT_TRUE(mail.at("attachments").at(0).at("base64") == picture.toBase64().toStdString());
    // The archive address is among the recipients but may not appear in the message itself. Typed
    // line breaks must not start header lines of their own.
    EXPECT_THAT(mail.at("raw").get<std::string>(),
                testing::Not(testing::ContainsRegex("\nBcc:|\nX-Evil|archive@|player@")));
    EXPECT_EQ(CountLogged(Settings::Instance().Text("mail.password")), 0);
}

TEST_F(Mail, AMailThatCannotBeBuiltIsReportedAndNotSent) {
    AllowError("The mail address is not valid");
    AllowError("The attachment cannot be read");
    // Each has something beyond one plain address, or lacks the @ sign: a line break, a closing
    // bracket with more behind it, or a second address.
    for (const char* to : {"nobody", "a@b.c\r\nRCPT TO:<thief@b.c>", "a@b.c\n", "a@b.c> NOTIFY=NEVER", "a@b.c,d@e.f"}) {
        EXPECT_FALSE(Send(to).IsSent()) << to;
    }
    EXPECT_FALSE(Send("ada@corvane.test", "Hello", "Text", folder.filePath("missing.png")).IsSent());
    // A folder exists but cannot be read as a file, so a check for existence alone would not do.
    EXPECT_FALSE(Send("ada@corvane.test", "Hello", "Text", folder.path()).IsSent());
    EXPECT_TRUE(Mails().empty());
}

TEST_F(Mail, ARefusalOrAnUntrustedCertificateFailsTheSend) {
    AllowError("SendEmail SMTP Error");
    Control({{"cmd", "refuseMail"}});
    EXPECT_EQ(Send("ada@corvane.test").status, 550);
    EXPECT_EQ(CountLogged("SendEmail SMTP Error: MailboxUnavailable - "), 1);

    Set("trustedCertificateFile", nullptr);
    EXPECT_TRUE(Send("ada@corvane.test").error.contains("certificate"));
    EXPECT_TRUE(Mails().empty());
}

TEST_F(Mail, TheDataTablesPasswordIsDecipheredWithTheSettingsKey) {
    // The 32-byte key and 16-byte initialisation vector belong to the ciphertext below; changing
    // any one of the three means computing it anew.
    Set("cipherKey", "0123456789abcdef0123456789abcdef");
    Set("cipherIv", "fedcba9876543210");
    EXPECT_FALSE(SendEmail::IsInit());
    SendEmail::SetPassword("EaA307GBefRe/ON7bWvvqr==");
    EXPECT_EQ(SendEmail::Password(), "pässword-123");
    EXPECT_TRUE(SendEmail::IsInit());

    AllowError("is not Base64");
    AllowError("cannot be deciphered");
    EXPECT_EQ(Crypto::AESDecrypt("not Base64!"), "");
    // Also 32 bytes long, so it is the wrong key and not its size that fails. The password is not
    // set again, so Password has to decipher with the settings of the moment.
    Set("cipherKey", "another key of thirty-two bytes.");
    EXPECT_EQ(SendEmail::Password(), "");
    EXPECT_EQ(CountLogged("is not Base64") + CountLogged("cannot be deciphered"), 2);
}

}  // namespace
}  // namespace Corvane
