/*
 * Drives photo avatars through the running lobby: a photo goes up through AvatarManager, and
 * Avatar widgets then resolve an avatar ID and a user key to a picture. The first test uploads as
 * Ada, restarts as Bob and fetches by Ada's key, so the photo must survive outside the client. The
 * other two make a web path answer with status 500 and check what the player sees.
 */
#include "data/avatar_manager.h"
#include "data/player/my_info.h"
#include "engine/stage.h"
#include "platform/pictures.h"
#include "support/journey_test.h"
#include "ui/widgets/avatar.h"

namespace Corvane {
namespace {

using CommonDefine::AvatarID;

class AvatarJourney : public JourneyTest {
protected:
    static bool Upload() {
        QImage photo(64, 64, QImage::Format_RGB32);
        photo.fill(Qt::cyan);
        return AvatarManager::Instance().UploadUserImage(photo);
    }
    static Avatar* NewWidget() {
        return Stage::Instance().Create<Avatar>("AvatarView", Stage::Instance().SceneLayer());
    }
    // Samples the centre pixel of the 64 by 64 photo. The null check comes first because a null
    // image has no pixel to read.
    static bool ShowsThePhoto(const Avatar* widget) {
        const QImage shown = Pictures::Instance().Render(widget->picture);
        return !shown.isNull() && shown.pixelColor(32, 32) == QColor(Qt::cyan);
    }
};

TEST_F(AvatarJourney, APhotoIsUploadedAndAnotherPlayerFetchesIt) {
    Launch();
    const QString ada = DataPool::MyInfo::Instance().UserKey;
    // Outlast the first credentials, without the cost of an hour of turning banners.
    Find("Home")->setVisible(false);
    // Two turns of 1900 seconds make 3800, past one hour, while the tap between them keeps each
    // stretch without input below an hour.
    for (int turn = 0; turn < 2; ++turn) {
        Step(1900);
        Tap("home");
    }
    ASSERT_TRUE(Upload());
    DataPool::MyInfo::Instance().SetAvatar(AvatarID::SelectLocalImage);
    EXPECT_TRUE(ShowsThePhoto(qobject_cast<Avatar*>(Find("top/avatar"))));
    StepUntil([&] { return CountLogged("PutFile Complete!") == 1; });
    EXPECT_EQ(CountLogged("X-Amz"), 0);

    Restart();
    Launch("Bob");
    Avatar* patient = NewWidget();
    Avatar* reused = NewWidget();
    Avatar* unknown = NewWidget();
    patient->avatarID = 0;
    patient->userKey = ada;
    // Both calls come before any Step, so Ada's photo is still on its way when the widget changes
    // to another player and must not overwrite the newer picture.
    reused->SetAvatar(AvatarID::SelectLocalImage, ada);
    reused->SetAvatar(AvatarID::Avatar_Woman_2, "other");
    unknown->SetAvatar(AvatarID::SelectLocalImage, "nobody");
    Step(1);
    EXPECT_TRUE(ShowsThePhoto(patient));
    EXPECT_EQ(reused->picture(), "Avatar_Woman_2") << "the slow photo is not for it any more";
    EXPECT_EQ(unknown->picture(), "Avatar_Etc_1");
    unknown->SetAvatar(static_cast<AvatarID>(20), ada);
    EXPECT_EQ(unknown->picture(), "Avatar_Etc_1");
}

TEST_F(AvatarJourney, AFailedUploadIsShown) {
    AllowError("PutFile Error");
    Launch();
    Control({{"cmd", "web"}, {"path", "/terv-local"}, {"status", 500}});
    // True means only that the upload was started; the failure arrives later, as a popup.
    EXPECT_TRUE(Upload());
    WaitFor("PopupOneButton/confirm");
    EXPECT_TRUE(Shows("Something went wrong"));
}

TEST_F(AvatarJourney, WithoutAnAddressNothingIsUploadedOrKept) {
    AllowError("no valid credentials");
    Control({{"cmd", "web"}, {"path", "/identity"}, {"status", 500}});
    Launch();
    EXPECT_FALSE(Upload());
    Tap("PopupOneButton/confirm");
    Avatar* widget = NewWidget();
    widget->SetAvatar(AvatarID::SelectLocalImage);
    Step(1);
    EXPECT_EQ(widget->picture(), "Avatar_Etc_1");

    Step(60);
    EXPECT_TRUE(Upload()) << "the credentials are asked for again";
}

}  // namespace
}  // namespace Corvane
