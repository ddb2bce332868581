/*
 * Checks where the login token is kept and what a request tells about its sender. The token tests
 * restart the client in between, so that a token found afterwards must have come from storage, and
 * search files for its text. The keychain test runs itself again in a child process with a session
 * bus and a keychain of its own. The last test covers the device texts and the edition.
 */
#include <QDirIterator>
#include <QProcess>

#include "data/client_info.h"
#include "data/player/membership_info.h"
#include "data/player/my_info.h"
#include "engine/application.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "protocol/request_context.h"
#include "support/client_test.h"
#include "support/memory_vault.h"

namespace Corvane::DataPool {
namespace {

// A text unlikely to occur by chance, since files and the log are searched for it.
constexpr char kToken[] = "secret-token-4711";

class Membership : public ClientTest {
protected:
    static MembershipInfo& Member() { return MembershipInfo::Instance(); }

    // Loading takes frames, so the token is read only after the pool reports it loaded.
    QString LoadedToken() {
        StepUntil([] { return Member().IsTokenLoaded(); });
        return Member().Token();
    }

    void RestartOnTheKeychain() {
        StepFrame();
        Restart();
        ProtectedStorage::Instance().vault = std::make_shared<Keychain>();
    }

    static void ExpectNoFileHoldsTheToken(const QString& folder) {
        // Without the Hidden flag, dot files and dot folders would be passed over.
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            EXPECT_FALSE(Files::Read(path).value_or("").contains(kToken)) << path.toStdString();
        }
    }

    /// Runs the current test again in a process that has a session bus and a keychain of its own.
    static void RunOnAPrivateBus() {
        const QTemporaryDir home;
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        // `env -i` drops the inherited environment, and CORVANE_PRIVATE_BUS keeps the child from
        // starting yet another child. The program path and the filter reach the shell as $0 and
        // $1, so it does not parse them as script.
        child.start("env", {"-i", "PATH=/usr/bin:/bin", "CORVANE_PRIVATE_BUS=1", "HOME=" + home.path(),
                            "XDG_RUNTIME_DIR=" + home.path(), "dbus-run-session", "--", "sh", "-c",
                            R"(printf password | gnome-keyring-daemon --unlock --components=secrets && exec "$0" "$1")",
                            QCoreApplication::applicationFilePath(), "--gtest_filter=Membership." + test});
        child.waitForFinished(120'000);
        const QByteArray output = child.readAll();
        // The count matters: a filter that matches no test would also end successfully, with 0
        // tests passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
        // Looks through the child's home once more after it has ended, while the temporary folder
        // still exists.
        ExpectNoFileHoldsTheToken(home.path());
    }
};

TEST_F(Membership, TheKeychainKeepsTheTokenUntilALogout) {
    // The parent stops here and takes its verdict from the child.
    if (qEnvironmentVariableIsEmpty("CORVANE_PRIVATE_BUS")) return RunOnAPrivateBus();

    RestartOnTheKeychain();
    EXPECT_EQ(LoadedToken(), "");
    Member().SetToken(kToken);

    RestartOnTheKeychain();
    EXPECT_EQ(LoadedToken(), kToken);
    ExpectNoFileHoldsTheToken(QDir::homePath());
    Member().SetLogout(true);

    RestartOnTheKeychain();
    EXPECT_EQ(LoadedToken(), "");
    // Shows that the keychain really served the token, as a fallback would have logged this.
    EXPECT_EQ(CountLogged("keychain cannot be used"), 0);
}

TEST_F(Membership, WithoutAKeychainTheTokenLivesInMemoryOnly) {
    RestartOnTheKeychain();
    Member().SetToken(kToken);
    StepFrame();
    EXPECT_EQ(LoadedToken(), kToken);
    ExpectNoFileHoldsTheToken(Files::DataPath(""));

    // A second restart forgets the token, which proves that it was held in memory alone.
    RestartOnTheKeychain();
    EXPECT_EQ(LoadedToken(), "");
    EXPECT_EQ(CountLogged(kToken), 0);
}

TEST_F(Membership, APlainTokenMovesIntoProtectedStorage) {
    Preferences::Instance().SetString(MembershipInfo::KeyToken, kToken);
    EXPECT_EQ(LoadedToken(), kToken);
    ExpectNoFileHoldsTheToken(Files::DataPath(""));
    // By now the preferences file no longer holds the token, so the value read after this restart
    // has to come from protected storage.
    Restart();
    EXPECT_EQ(LoadedToken(), kToken);
}

TEST_F(Membership, ASlowKeychainDoesNotUndoALogout) {
    StoredSecrets().Write(MembershipInfo::KeyToken, kToken);
    // The logout comes before the stored token has been loaded. The frame that follows gives the
    // late answer its chance to arrive, and it must not bring the token back.
    Member().SetLogout(true);
    StepFrame();
    EXPECT_EQ(Member().Token(), "");
    EXPECT_TRUE(StoredSecrets().secrets.isEmpty());
}

TEST_F(Membership, RequestsSayWhoSendsThemAndFromWhat) {
    Device::Instance().operatingSystem = "Android OS 13 / API-33 (TP1A.220624)";
    Device::Instance().manufacturer = "Acme";
    Device::Instance().model = "Acme One";
    Member().SetInfo(
        {{"mb_id", "a"}, {"userSerial", "12"}, {"accountno", 345}, {"mb_name", "A"}, {"mb_email", "a@b.c"}});

    const Sender sender = CurrentSender();
    EXPECT_EQ(sender.uuid, "345");
    EXPECT_EQ(sender.userSerial, 12);
    EXPECT_EQ(sender.path, "Corvane");
    EXPECT_EQ(sender.accountSite, NetCommon::ACCOUNT_SITE::OSTREL);
    // The part from the bracket on is cut and the spaces are removed.
    EXPECT_EQ(sender.deviceInfo.at("device_os"), "AndroidOS13/API-33");
    // Only the manufacturer is taken out of the model, so the space after it remains.
    EXPECT_EQ(sender.deviceInfo.at("device_model"), " One");

    // A bracket at the very start cuts nothing; the 61 characters are then limited to 50.
    Device::Instance().operatingSystem = '(' + QString(60, 'x');
    EXPECT_EQ(ClientInfo::Instance().DeviceVersion().size(), 50);
    Device::Instance().operatingSystem = "\tLinux 6.1\t(x86_64)";
    // The leading tab stays, while the one before the bracket goes with the cut.
    EXPECT_EQ(ClientInfo::Instance().DeviceVersion(), "\tLinux6.1");

    // The edition follows the company name; a name that is no edition gives the first one.
    using enum NetCommon::ACCOUNT_SITE;
    const QString company = Application::Instance().companyName;
    AllowError("ConvertTo Enum Error");
    // The first two names show that upper and lower case do not matter.
    for (const auto& [name, site] : {std::pair<QString, NetCommon::ACCOUNT_SITE>{"zundar", ZUNDAR},
                                     {"Dorrin", DORRIN},
                                     {"", NetCommon::ACCOUNT_SITE{}},
                                     {"No Such Site", LARKMOOR}}) {
        Application::Instance().companyName = name;
        EXPECT_EQ(ClientInfo::Instance().AccountSite(), site) << name.toStdString();
    }
    // The application object is shared, so the name is put back for whatever runs next.
    Application::Instance().companyName = company;
    Restart();
    // The device id has to be the same after a restart.
    EXPECT_EQ(ClientInfo::Instance().Info().at("udid"), sender.deviceInfo.at("udid"));
}

}  // namespace
}  // namespace Corvane::DataPool
