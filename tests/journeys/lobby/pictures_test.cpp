/*
 * Checks the picture cache from both ends: what ImgDownloadManager returns and announces, and how
 * many requests reached the web server. Get hands out a finished picture or starts a fetch and
 * returns null, while Download only fetches ahead. The fixture launches the game first and then
 * collects the keys of completed downloads, so each test compares that list with the server's
 * count.
 */
#include "data/img_download_manager.h"
#include "foundation/convert.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

using Kind = ImgDownloadManager::Type;
using State = ImgDownloadManager::DownloadState;

class PictureCache : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        Launch();
        ImgDownloadManager::Instance().OnDownloadComplete.Add(
            &listener_, [this](const ImgDownloadManager::ImageInfo& info) { completed.append(info.PrimaryKey); });
    }

    // Counts all requests for the file since the server started, so callers take a baseline and
    // subtract it. The prefix ends at "?v=", which leaves the version value out of the comparison
    // but keeps longer file names from matching.
    int Requests(const QString& folder, const QString& file) {
        const Json reply = Control({{"cmd", "webRequests"}});
        const QString path = "/cdn/" + folder + '/' + file + "?v=";
        return std::ranges::count_if(reply.at("requests"), [&](const Json& request) {
            return CommonUtil::ConvertTo<QString>(request.at("url")).startsWith(path);
        });
    }

    static const ImgDownloadManager::ImageInfo* Get(Kind type, const QString& key, const QString& file) {
        return ImgDownloadManager::Instance().Get(type, key, file);
    }

    QStringList completed;

private:
    Trackable listener_;
};

TEST_F(PictureCache, EachKeyIsFetchedOnceAndSharedByEveryoneWhoAsks) {
    constexpr char kFolder[] = "admin-banner-images";
    constexpr char kFile[] = "banner-major.png";
    const int before = Requests(kFolder, kFile);

    EXPECT_FALSE(Get(Kind::HomeBanner, "901", kFile));
    EXPECT_FALSE(Get(Kind::HomeBanner, "901", kFile)) << "on its way";
    // The key holds the kind of picture, so the same banner's two pictures are two entries.
    ImgDownloadManager::Instance().Download(Kind::LobbyBanner, "901", kFile);
    StepUntil([&] { return completed.size() == 2; });
    // Leaves time for a surplus third request or completion to show up before the counts are
    // compared.
    Step(1);

    EXPECT_EQ(completed, QStringList({"901", "901"}));
    // Three calls, two requests: the two Gets for HomeBanner share one fetch, and LobbyBanner has
    // its own.
    EXPECT_EQ(Requests(kFolder, kFile) - before, 2);
    const ImgDownloadManager::ImageInfo* info = Get(Kind::HomeBanner, "901", kFile);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->DownloadState, State::Complete);
    EXPECT_FALSE(info->Texture.isNull());
    EXPECT_EQ(Requests(kFolder, kFile) - before, 2) << "answered from memory";

    // Such an item has no picture: nothing is fetched, or even kept as a failure.
    const int downloads = CountLogged("ImgDownloadManager Download - ");
    for (const char* none : {"", "0"}) EXPECT_FALSE(Get(Kind::Tournament, none, none));
    EXPECT_EQ(CountLogged("ImgDownloadManager Download - "), downloads);
}

TEST_F(PictureCache, AFailedPictureIsFetchedAgainOnlyWhenSomeoneShowsIt) {
    AllowError("DownloadTexture");
    constexpr char kFolder[] = "admin-mtt-background-images";
    constexpr char kFile[] = "backdrop-violet.png";
    // The 404 is used up by the first request: the later fetch of the same path succeeds without
    // another Control call.
    Control({{"cmd", "web"}, {"path", QString("/cdn/") + kFolder + '/' + kFile}, {"status", 404}});
    const int before = Requests(kFolder, kFile);

    ImgDownloadManager::Instance().Download(Kind::Tournament, "fresh-violet", kFile);
    // Waits until the request is out and then a second longer, so the failure is in before
    // Download is called again. Otherwise the second call would merely join a fetch still under
    // way.
    StepUntil([&] { return Requests(kFolder, kFile) - before == 1; });
    Step(1);
    ImgDownloadManager::Instance().Download(Kind::Tournament, "fresh-violet", kFile);
    Step(1);
    EXPECT_EQ(Requests(kFolder, kFile) - before, 1) << "a prefetch does not try again";
    EXPECT_TRUE(completed.isEmpty()) << "a failure is not announced";

    // Returns null, as the picture is still missing, but this call starts the second fetch, which
    // completes and brings the count to two.
    EXPECT_FALSE(Get(Kind::Tournament, "fresh-violet", kFile));
    StepUntil([&] { return completed == QStringList{"fresh-violet"}; });
    EXPECT_EQ(Requests(kFolder, kFile) - before, 2);
    EXPECT_TRUE(Get(Kind::Tournament, "fresh-violet", kFile));
}

}  // namespace
}  // namespace Corvane
