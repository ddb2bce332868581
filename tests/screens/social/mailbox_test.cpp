#include "data/inbox/message_info.h"
#include "data/texts/time_text.h"
#include "foundation/popups.h"
#include "support/client_test.h"
#include "support/request_log.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

class MailboxTest : public ClientTest {
protected:
    static Json Message(int64_t id, TimeSpan expiresIn) {
        const auto at = [](DateTime time) { return ToUtc(time).toString(Qt::ISODateWithMs).toStdString(); };
        return {{"msg_id", id},
                {"recvDate", at(kStartTime - 1h)},
                {"expireDate", at(kStartTime + expiresIn)},
                {"title", "Welcome"},
                {"state", false}};
    }

    void Open() {
        OpenWindow();
        CommonUtil::ShowPopup("PopupMailbox");
        StepFrame();
        requests_.Take();
    }

    RequestLog requests_;
};

TEST_F(MailboxTest, MoreIsOfferedWhileTheMailboxHoldsAnyEntryEvenAnExpiredOne) {
    Open();
    EXPECT_FALSE(Find("more")->isEnabled());

    DataPool::MessageInfo::Instance().SetSystemMsgList(Json::array({Message(7, -1min)}));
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
