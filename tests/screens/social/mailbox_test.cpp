/*
 * Checks the mailbox popup's tab badges and its "more" button against data put straight into the
 * message, gift and ticket singletons. The fixture opens the popup before a test adds data, so
 * each change has to reach a popup already on screen, and the stepped frame gives it time to do
 * so. The singletons keep what earlier helper calls stored, which lets one test light the tabs one
 * after another.
 */
#include "data/inbox/gift_info.h"
#include "data/inbox/message_info.h"
#include "data/player/my_item_info.h"
#include "data/texts/time_text.h"
#include "foundation/popups.h"
#include "support/client_test.h"
#include "support/request_log.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using namespace DataPool;

// Counts from the fixed start time, not from the current clock, so stepping the clock does not
// move the result.
QString In(TimeSpan span) {
    return CommonUtil::UtcText(Harness::kStartTime + span);
}

class MailboxTest : public ClientTest {
protected:
    void SetUp() override {
        OpenWindow();
        CommonUtil::ShowPopup("PopupMailbox");
        Step(0.3);
    }

    /// Which of the tabs (messages, gifts, tickets) show a dot.
    std::vector<bool> Dots() {
        std::vector<bool> dots;
        for (int tab = 0; tab < 3; ++tab) dots.push_back(Find(QString("PopupMailbox/tab%1/badge").arg(tab)) != nullptr);
        return dots;
    }

    static void HoldGift() {
        const Json gift{{"ugid", 1},       {"gift_type", 100}, {"content", ""},        {"product_uid", 0},
                        {"recvChip", 500}, {"recvGold", 0},    {"sender_userkey", ""}, {"sender", ""},
                        {"avata", 1},      {"state", 0},       {"recvDate", In(0s)}};
        GiftInfo::Instance().SetGiftList({{"arr", Json::array({gift})}});
    }
    static void HoldTicket() {
        const Json ticket{{"itemId", 7},          {"itemType", 3},  {"amount", 1},    {"startTime", In(0s)},
                          {"expireTime", In(1h)}, {"periodSec", 0}, {"isDel", false}, {"state", 0}};
        MyItemInfo::Instance().SetMyTicketItemList(Json::array({ticket}));
    }
    static void HoldUnreadMessage() {
        const Json message{{"msg_id", 1}, {"recvDate", In(0s)}, {"expireDate", In(1h)}, {"title", "T"}, {"state", 0}};
        MessageInfo::Instance().SetSystemMsgList(Json::array({message}));
    }

    RequestLog requests_;
};

TEST_F(MailboxTest, EachTabIsDottedByItsOwnCategory) {
    EXPECT_EQ(Dots(), (std::vector{false, false, false}));
    HoldGift();
    StepFrame();
    EXPECT_EQ(Dots(), (std::vector{false, true, false}));
    HoldTicket();
    StepFrame();
    EXPECT_EQ(Dots(), (std::vector{false, true, true}));
    HoldUnreadMessage();
    StepFrame();
    EXPECT_EQ(Dots(), (std::vector{true, true, true}));

    // An empty list takes the gift away: only the middle dot goes out, so a dot follows the
    // current data and does not stay once lit.
    GiftInfo::Instance().SetGiftList({{"arr", Json::array()}});
    StepFrame();
    EXPECT_EQ(Dots(), (std::vector{true, false, true}));
}

TEST_F(MailboxTest, MoreIsOfferedWhileTheMailboxHoldsAnyEntryEvenAnExpiredOne) {
    // Drops the requests logged while the popup opened, so the comparison below sees only what the
    // tap causes.
    requests_.Take();
    EXPECT_FALSE(Find("more")->isEnabled());

    // Expired one minute before the start, so the list shows its empty marker while the message
    // still keeps "more" enabled.
    const Json expired{
        {"msg_id", 7}, {"recvDate", In(-1h)}, {"expireDate", In(-1min)}, {"title", "Welcome"}, {"state", false}};
    MessageInfo::Instance().SetSystemMsgList(Json::array({expired}));
    StepFrame();
    EXPECT_TRUE(Find("messages/list/empty"));
    ASSERT_TRUE(Find("more")->isEnabled());
    Tap("more");
    Step(1);
    EXPECT_EQ(requests_.Take(),
              "C_RECV_FRIEND_ASK_LIST null\n"
              R"(C_MSG_GET_LIST {"msg_id":0,"list_cnt":10})");
}

}  // namespace
}  // namespace Corvane
