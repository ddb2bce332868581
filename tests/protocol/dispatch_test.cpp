/*
 * Checks the way of a reply from NetworkManager::Recv to the message object that handles its code,
 * and on to the listeners. Replies are handed in as Json through Receive(), so no server is
 * needed. Apart from the dispatch itself, the tests cover the masking of secrets in logged
 * messages, enum names and the FlatBuffers tables.
 */
#include <net_packet_generated.h>

#include "foundation/convert.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/log_mask.h"
#include "protocol/messages/game.h"
#include "protocol/messages/tournament.h"
#include "protocol/messages/user.h"
#include "protocol/network_manager.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

using TOURNAMENT::TournamentList;
using TOURNAMENT::TournamentReg;

class Dispatch : public ClientTest {
public:
    // Public, since a test body is a class derived from this one, and C++ does not let it form
    // &Dispatch::Count from a protected member.
    void Count() { ++heard; }

protected:
    static void Receive(const Json& reply) { NetworkManager::Instance().Recv(reply); }
    int heard = 0;
};

TEST_F(Dispatch, CountsRequestsAgainstRepliesAndCallsAListenerOnce) {
    AllowError("S_TOURNAMENT_LIST : ERR : NOT_ENOUGH_PROPERTY");
    auto& list = TournamentList::Instance();
    list.AddRecvListener(this, &Dispatch::Count);
    list.AddRecvListener(this, &Dispatch::Count);
    // Without a connection each send logs a line, yet it still counts: two sends and one reply
    // leave 1.
    list.Send(NetCommon::HOLDEM_SUB_TYPE::tournament);
    list.Send(NetCommon::HOLDEM_SUB_TYPE::gold_tournament);
    EXPECT_EQ(CountLogged("manager is null"), 2);

    Receive({{"stoc", 500}, {"err", 21}});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(list.SendCnt(), 1);

    list.ResetSendCnt();
    list.RemoveRecvListener(this, &Dispatch::Count);
    // The code may arrive as 500.0, and a reply that nobody asked for takes the count from 0 to
    // -1; it is not held at 0.
    Receive({{"stoc", 500.0}, {"data", nullptr}});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(list.SendCnt(), -1);
}

TEST_F(Dispatch, ACodeHasOneHandlerUntilDestroyAndOnlyTableEventsMayLackOne) {
    USER::GetGameTableInfo::Instance().AddRecvListener(this, &Dispatch::Count);
    EXPECT_THROW(GAME::GetGameTableInfo::Instance(), std::logic_error);
    // The second try must throw too: the failed first one may not leave a usable object behind.
    EXPECT_THROW(GAME::GetGameTableInfo::Instance(), std::logic_error);
    Receive({{"stoc", 55}});
    NetworkManager::Instance().Destroy();
    // After Destroy() even 55 has lost its handler. 55 and 19 are reported as problems, while 401,
    // a table event, gives only a warning.
    for (const int stoc : {55, 401, 19}) Receive({{"stoc", stoc}});

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(CountLogged("Network Recv Warning - ContainsKey S_NOTI_GAME"), 1);
    EXPECT_THAT(Problems(), testing::ElementsAre(testing::Truly([](auto& line) { return line.endsWith("TABLE_INFO"); }),
                                                 testing::Truly([](auto& line) { return line.endsWith("Key 19"); })));
    AllowError("Network Recv - Error ContainsKey");
}

TEST_F(Dispatch, TheMaintenanceBlockShowsItsNoticeAndReachesNoListener) {
    AllowError("MAINTENANCE_ENTER_BLOCK");
    OpenWindow();
    TournamentReg::Instance().AddRecvListener(this, &Dispatch::Count);
    TournamentList::Instance().AddRecvListener(this, &Dispatch::Count);
    for (const auto& [stoc, term] : {std::pair(503, 159), std::pair(500, 160)}) {
        CommonUtil::ShowLoading();
        Receive({{"stoc", stoc}, {"err", 26}});
        Step(1);
        EXPECT_TRUE(Shows(CommonUtil::GetTranslationCommon(term) + '\n' + CommonUtil::GetTranslationCommon(161)));
        EXPECT_FALSE(Find("PopupLoading"));
        CommonUtil::HideCurrentVisiblePopup();
        Step(1);
    }
    EXPECT_EQ(heard, 0);
    // The blocked reply is not counted either; otherwise the count would stand at -1.
    EXPECT_EQ(TournamentReg::Instance().SendCnt(), 0);
}

// A secret is known by its key, so the nick "pass" stays, and so does bBetPass, which only
// contains the word. The value is replaced whole, be it a number or a list. Text that itself holds
// JSON is searched as well, through more than one layer, and masked as a whole when a secret turns
// up.
TEST(LogMask, HidesSecretsAtAnyDepthAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"passtoken":"s","otp":1,"uuid":"u"})", R"({"passtoken":"***","otp":"***","uuid":"u"})"},
        {R"({"a":[{"b":{"password":["s"],"pass":1}}]})", R"({"a":[{"b":{"password":"***","pass":"***"}}]})"},
        {R"({"coupon_uid":"s","list":[{"cpn_code":"s"}]})", R"({"coupon_uid":"***","list":[{"cpn_code":"***"}]})"},
        {R"({"list":["{\"cpn_code\":\"s\"}","{\"id\":7}"]})", R"({"list":["***","{\"id\":7}"]})"},
        {R"({"info":"[\"{\\\"password\\\":1}\"]"})", R"({"info":"***"})"},
        {R"({"bBetPass":true,"nick":"pass"})", R"({"bBetPass":true,"nick":"pass"})"},
    };
    for (const auto& [message, logged] : cases) EXPECT_EQ(MaskCredentials(Json::parse(message)), logged);
}

TEST_F(Dispatch, AMemberNamedLikeAKeywordKeepsTheServersSpelling) {
    using NetCommon::HOLDEM_SUB_TYPE;
    // The word friend is a keyword in C++, so the enumerator carries an underscore that must not
    // show in its name.
    EXPECT_EQ(EnumName(HOLDEM_SUB_TYPE::friend_), "friend");
    EXPECT_EQ(CommonUtil::ConvertTo<HOLDEM_SUB_TYPE>("friend"), HOLDEM_SUB_TYPE{5});
}

TEST(NetPacket, TheTablesReadBackWhatWasBuilt) {
    flatbuffers::FlatBufferBuilder login;
    login.Finish(NetPacket::CreateC_LOGINDirect(login, 0, "U1"));
    const auto* read = flatbuffers::GetRoot<NetPacket::C_LOGIN>(login.GetBufferPointer());
    EXPECT_EQ(read->accountSite(), 0);
    EXPECT_EQ(read->uuid()->str(), "U1");
    EXPECT_EQ(read->token(), nullptr);

    flatbuffers::FlatBufferBuilder failure;
    failure.Finish(NetPacket::CreateS_FAIL(failure, 26));
    EXPECT_EQ(flatbuffers::GetRoot<NetPacket::S_FAIL>(failure.GetBufferPointer())->ret(), 26);
}

}  // namespace
}  // namespace Corvane
