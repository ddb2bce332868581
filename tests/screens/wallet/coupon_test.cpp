#include "data/player/my_info.h"
#include "foundation/popups.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using CouponTest = ClientTest;

TEST_F(CouponTest, CreateWaitsForTheAddressToBeFinished) {
    DataPool::MyInfo::Instance().SetRuby(450'000);
    OpenWindow();
    CommonUtil::ShowPopup("PopupCoupon");
    StepFrame();
    ASSERT_EQ(Find("PopupCoupon")->property("selectedPoint").toInt(), 1);

    struct Edit {
        const char* typed;
        bool canCreate;
        bool invalid;
    };
    // A line break ends the edit.
    for (const Edit& edit : {Edit{"ada@mail.co", false, false},
                             {"ada@mail.com\n", true, false},
                             {"bob@mail.co", false, false},
                             {"bob.mail.com\n", false, true},
                             {"bob@mail.com\n", true, false}}) {
        Type("email", edit.typed);
        EXPECT_EQ(Find("create")->isEnabled(), edit.canCreate) << edit.typed;
        EXPECT_EQ(Find("PopupCoupon")->property("invalidEmail").toBool(), edit.invalid) << edit.typed;
    }

    // A change of rubies looks at the amount again, but the address is still being typed.
    Type("email", "carl@mail.co");
    DataPool::MyInfo::Instance().SetRuby(500'000);
    StepFrame();
    EXPECT_FALSE(Find("create")->isEnabled());
}

}  // namespace
}  // namespace Corvane
