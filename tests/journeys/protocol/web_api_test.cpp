/*
 * Exercises the membership web calls against a scripted server and checks what reaches the
 * registered callbacks. The fixture fetches a token, supplies it through the sender in
 * RequestContext, and keeps the latest reply per callback name in one Json object. A test sends a
 * call, steps a frame so that the reply is delivered, and then reads that object.
 */
#include "protocol/web_api.h"

#include "foundation/convert.h"
#include "foundation/corvane_environment.h"
#include "foundation/terms.h"
#include "protocol/request_context.h"
#include "support/journey_test.h"

namespace Corvane {
namespace {

class Membership : public JourneyTest {
protected:
    void SetUp() override {
        token = CommonUtil::ConvertTo<QString>(Control({{"cmd", "token"}, {"name", "Ada"}}).at("token"));
        // The lambda captures this and reads the member when it is called, so a test that assigns
        // a new token changes what later requests carry.
        RequestContext::Instance().sender = [this] { return Sender{.token = token}; };
        for (const char* name : {"CheckToken", "GetMembershipInfo"}) {
            WebAPI::Instance().Callback().AddCallback(name, this, [this, name](const Json& it) { raised[name] = it; });
        }
    }

    void AnswerNextCall(int status, const char* body) {
        Control({{"cmd", "web"}, {"path", "/api/"}, {"status", status}, {"body", body}});
    }

    QString token;
    Json raised = Json::object();
};

TEST_F(Membership, RaisesEachReplyWhateverItsResultAndNeverLogsTheToken) {
    WebAPI::Instance().CheckToken();
    WebAPI::Instance().GetMembershipInfo();
    StepFrame();
    EXPECT_EQ(raised.at("CheckToken").at("result"), "OK");
    EXPECT_EQ(raised.at("GetMembershipInfo").at("data").at("mb_name"), "Ada");
    EXPECT_EQ(CountLogged(token), 0);

    token = "forged";
    WebAPI::Instance().CheckToken();
    StepFrame();
    EXPECT_NE(raised.at("CheckToken").at("result"), "OK");
}

TEST_F(Membership, ACheckWithoutAReadableReplyRaisesNull) {
    const auto check = [&] {
        // Without clearing, the null left by the previous round would satisfy the comparison even
        // if nothing was raised this time.
        raised.clear();
        WebAPI::Instance().CheckToken();
        StepFrame();
        return raised.dump();
    };
    for (const auto& [status, body] : {std::pair(500, "{}"), std::pair(200, "<html>"), std::pair(200, "[]")}) {
        AnswerNextCall(status, body);
        EXPECT_EQ(check(), R"({"CheckToken":null})") << body;
    }
    CorvaneEnvironment::Instance().APIURL = "http://127.0.0.1:1/";
    EXPECT_EQ(check(), R"({"CheckToken":null})");
}

TEST_F(Membership, WithoutTheMembersRecordTheOnlyWayOnIsToQuit) {
    OpenWindow();
    AnswerNextCall(500, "");
    WebAPI::Instance().GetMembershipInfo();
    Step(1);
    EXPECT_TRUE(Shows(CommonUtil::GetTranslationCommon(29) + "\nHTTP status 500"));
    // A failed GetMembershipInfo ends in a popup and raises nothing, whereas a failed CheckToken
    // raises null.
    EXPECT_TRUE(raised.empty());
    Tap("PopupOneButton/confirm");
    Step(1);
    EXPECT_TRUE(Application::Instance().IsQuitting());
}

}  // namespace
}  // namespace Corvane
