/*
 * Checks the layer between the client and the host system: stored preferences, file writes, JSON
 * text, markup, the browser, translations, downloads and the picture dialog. The tests that need a
 * web reply run a WebServer in their own process, and it answers only while the test turns the
 * event loop through StepUntil. The file-size limit and HOME, which would outlast a test, are put
 * back before it ends.
 */
#include <QBuffer>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "foundation/utilities.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/markup.h"
#include "platform/picture_picker.h"
#include "platform/preferences.h"
#include "platform/translations.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

/// Answers every request with one canned reply.
class WebServer : public QTcpServer {
public:
    WebServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] {
                request = socket->readAll();
                // There is no Content-Length, so the body ends where the connection closes.
                // disconnectFromHost() still sends what is buffered before it closes.
                socket->write("HTTP/1.0 " + QByteArray::number(status) + " Canned\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    QString Url() const { return "http://127.0.0.1:" + QString::number(serverPort()) + "/file"; }

    int status = 200;
    QByteArray body;
    QByteArray request;
};

using Platform = ClientTest;

TEST_F(Platform, PreferencesSurviveARestart) {
    Preferences::Instance().SetString("7_LastTID", "t1");
    Preferences::Instance().SetInt("7_GuideShowCnt", 3);
    Preferences::Instance().SetInt("gone", 1);
    Preferences::Instance().DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::Instance().GetString("7_LastTID"), "t1");
    EXPECT_EQ(Preferences::Instance().GetInt("7_GuideShowCnt"), 3);
    EXPECT_FALSE(Preferences::Instance().HasKey("gone"));
}

TEST_F(Platform, ADamagedPreferenceFileIsSetAside) {
    const QString path = Files::DataPath("preferences.json");
    Files::WriteAtomically(path, R"({"volume": 3)");
    Restart();
    // The missing brace makes the whole file unreadable, so the caller's fallback of 70 counts,
    // not the 3 that could still be made out.
    EXPECT_EQ(Preferences::Instance().GetInt("volume", 70), 70);
    Preferences::Instance().SetInt("volume", 5);
    EXPECT_EQ(Files::Read(path + ".damaged").value_or(""), R"({"volume": 3)");
}

TEST_F(Platform, AWriteThatIsCutShortLosesNothing) {
    const QString path = Files::DataPath("presets.json");
    Files::WriteAtomically(path, "before");
    AllowError("Cannot write");

    // A limit on file size stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. An unprivileged process cannot raise a hard limit again, so
    // lowering that one would rule out the way back.
    const rlimit tight{1024, usual.rlim_max};
    // By default, SIGXFSZ ends the process at a write past the limit; while it is ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::WriteAtomically(path, QByteArray(100'000, 'x'));
    // Lifted before the expectations, which may themselves have to write a report to a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(path).value_or(""), "before");
}

TEST_F(Platform, JsonKeepsKeyOrderAndRefusesWhatWouldHarm) {
    EXPECT_EQ(WriteJson({{"z", 70.0}, {"a", {0.5, QString("한")}}}), R"({"z":70,"a":[0.5,"한"]})");
    EXPECT_FALSE(ParseJson(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
    // Brackets inside a string are not nesting, not even after an escaped quote, which must not be
    // taken for the end of the string.
    EXPECT_TRUE(ParseJson("\"\\\"" + QByteArray(100, '[') + '"'));
    const Json empty = Json::object();
    EXPECT_THROW(empty["missing"], std::out_of_range);
}

TEST_F(Platform, OnlyOurOwnTagsBecomeHtml) {
    // The bold tag comes once through Trust() and once as plain text, and only the first becomes
    // HTML. Inside the trusted text, the img tag is escaped all the same.
    const QString text = Markup::Trust("<size=20><b>Hi</b></size> <img src=x> ") + "<b>Wren</b>";
    EXPECT_EQ(Markup::ToHtml(text),
              "<span style=\"font-size:20px\"><b>Hi</b></span> &lt;img src=x&gt; &lt;b&gt;Wren&lt;/b&gt;");
}

TEST_F(Platform, OnlyWebAddressesReachTheBrowser) {
    // The last address has a web scheme but no host, so a check of the scheme alone would let it
    // through.
    for (const char* address : {"file:///bin/sh", "/bin/sh", "javascript:alert(1)", "smb://host/share", "http:"}) {
        EXPECT_FALSE(Desktop::OpenInBrowser(address)) << address;
    }
    EXPECT_EQ(CountLogged("Refused to open"), 5);
}

TEST_F(Platform, ASheetIsLaidOverTheTextsAndAFailedOneChangesNothing) {
    WebServer server;
    Translations& translations = Translations::Instance();
    const auto refresh = [&](int status, const QByteArray& body) {
        server.status = status;
        server.body = body;
        translations.RefreshFromSheet(server.Url());
        StepUntil([&] { return !translations.IsRefreshPending(); });
    };
    translations.SetLanguage("ko");
    const QString close = translations.Get("Popup/Close");
    // In both rows the Korean cell is empty. Popup/Close therefore keeps the text it had, while
    // New/Term, which had none, falls back to English; the backslash and n in the sheet become a
    // line break.
    refresh(200, "term\tko\ten\nPopup/Close\t\tShut\nNew/Term\t\tone\\ntwo\n");
    // Well formed, but refused for its status; the reply after it has status 200 but no header
    // row.
    refresh(500, "term\ten\nNew/Term\twrong\n");
    refresh(200, "<html>\nNew/Term\twrong\n");
    EXPECT_EQ(translations.Get("Popup/Close"), close);
    EXPECT_EQ(translations.Get("New/Term"), "one\ntwo");
    Restart();
    EXPECT_EQ(Translations::Instance().Language(), "ko");
}

TEST_F(Platform, ADownloadGivesThePictureOrNone) {
    WebServer server;
    QBuffer png(&server.body);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(&png, "PNG");

    Actor actor;
    const auto download = [&](const QString& url) {
        // Tells a callback with an empty picture, which is the sign of failure, from no callback
        // yet.
        std::optional<QSize> size;
        actor.StartRoutine(CommonUtil::DownloadTexture(url, [&](const QImage& image) { size = image.size(); }));
        StepUntil([&] { return size.has_value(); });
        return *size;
    };
    EXPECT_EQ(download(server.Url()), QSize(3, 2));
    EXPECT_THAT(server.request.toStdString(), testing::StartsWith("GET /file?v=1767787200000 "));
    EXPECT_TRUE(download("file://" + ProjectPath("assets/pictures/skins/OSTREL_LOGO.svg")).isEmpty());
    // The body is still the valid picture, so only the status can make this download fail.
    server.status = 404;
    EXPECT_TRUE(download(server.Url()).isEmpty());
}

Routine Fetch(const QString& url, std::optional<HttpResponse>& response) {
    response = co_await Http::Get(url);
}

TEST_F(Platform, AReplyBeyondTheCeilingFailsLikeAnyOther) {
    WebServer server;
    // One byte over 32 MiB (33,554,432 bytes), the smallest body that has to fail.
    server.body = QByteArray((32 << 20) + 1, 'x');
    Actor actor;
    std::optional<HttpResponse> response;
    actor.StartRoutine(Fetch(server.Url(), response));
    StepUntil([&] { return response.has_value(); });
    EXPECT_FALSE(response->ok);
    EXPECT_TRUE(response->body.isEmpty());
    EXPECT_EQ(response->error, "The reply is larger than 32 MiB");
}

TEST_F(Platform, ThePicturePickerOpensWherePicturesAreKept) {
    OpenWindow();
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    // Opens the picker, gives the folder that it starts in, and cancels it. The cancel has to come
    // before the return, since the callback writes to a local variable, and it must report an
    // empty path.
    const auto firstFolder = [this] {
        std::optional<QString> picked;
        PicturePicker::Instance().Pick("Photo", "image/png", [&](const QString& path) { picked = path; });
        QObject* dialog = nullptr;
        for (QObject* child : Stage::Instance().Window()->children()) {
            if (QString(child->metaObject()->className()).contains("FileDialog")) dialog = child;
        }
        const QString folder = dialog ? dialog->property("currentFolder").toUrl().toLocalFile() : "no dialog";
        if (dialog) QMetaObject::invokeMethod(dialog, "reject");
        Step(0.1);
        EXPECT_EQ(picked, "");
        return folder;
    };
    EXPECT_EQ(firstFolder(), home.path());
    QDir(home.path()).mkdir("Pictures");
    EXPECT_EQ(firstFolder(), home.filePath("Pictures"));
    qputenv("HOME", homeBefore);
}

TEST(TranslationSheet, EveryTermStandsOnceInFiveLanguagesWithTheSamePlaceholders) {
    const auto placeholders = [](const QString& text) {
        QSet<QString> found;
        // The match is lazy: {0} and {1} in one text count as two placeholders, not as one that
        // runs from the first brace to the last.
        for (const auto& match : QRegularExpression(R"(\{.*?\})").globalMatch(text)) found.insert(match.captured());
        return found;
    };
    QSet<QString> terms;
    for (const QString& line :
         QString(Files::Read(":/assets/translations.tsv").value()).split('\n', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(line.toStdString());
        const QStringList cells = line.split('\t');
        // The term and its five languages. It has to be an ASSERT, since the lines below index
        // into the cells.
        ASSERT_EQ(cells.size(), 6);
        EXPECT_FALSE(terms.contains(cells[0]));
        terms.insert(cells[0]);
        for (const QString& text : cells.mid(1)) {
            EXPECT_FALSE(text.isEmpty());
            // Compared as sets with the first language, so word order may move a placeholder, but
            // none may be lost or added.
            EXPECT_TRUE(placeholders(text) == placeholders(cells[1]));
        }
    }
}

}  // namespace
}  // namespace Corvane
