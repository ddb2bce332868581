/*
 * Posts the held token to one of two membership endpoints and turns the outcome into a raised
 * callback or a popup. Both public calls start the same coroutine, which is suspended until the
 * HTTP response arrives and reports under the operation's name.
 */
#include "protocol/web_api.h"

#include "engine/application.h"
#include "foundation/corvane_environment.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/http.h"
#include "protocol/log_mask.h"
#include "protocol/request_context.h"

namespace Corvane {
namespace {

QString AddressOf(WebAPI::APIType type) {
    return CorvaneEnvironment::Instance().APIURL + (type == WebAPI::APIType::CheckToken ? "checktoken" : "userinfo");
}

}  // namespace

void WebAPI::CheckToken() {
    StartRoutine(ApiCall(APIType::CheckToken, false, "CheckToken"));
}

void WebAPI::GetMembershipInfo() {
    StartRoutine(ApiCall(APIType::GetMembershipInfo, true, "GetMembershipInfo"));
}

// The name is taken by value because the coroutine still needs it after the call that started it
// has returned.
Routine WebAPI::ApiCall(APIType type, bool showErrorPopup, QString callerName) {
    const QString address = AddressOf(type);
    const Json body = {{"token", CurrentSender().token}};
    Debug::LogFormat("WebAPI ApiCall www.send: {0} {1}", address, MaskCredentials(body));
    const HttpResponse response = co_await Http::PostJson(address, body);

    // A failed request leaves this empty, and a JSON array or number fails is_object, so both end
    // in the error path below.
    const std::optional<Json> reply = response.ok ? ParseJson(response.body) : std::nullopt;
    if (reply && reply->is_object()) {
        Debug::LogFormat("WebAPI ApiCall www.recv: {0} {1}", callerName, MaskCredentials(*reply));
        Callback().RaiseCallback(callerName, *reply);
        co_return;
    }

    const QString error = response.ok ? QString("The reply is not a JSON object") : response.error;
    Debug::LogFormat("WebAPI ApiCall type: {1} www.error: {0}", error, type);
    if (showErrorPopup) {
        CommonUtil::ShowPopupOneButton(CommonUtil::GetTranslationCommon(29) + '\n' + error,
                                       [] { Application::Instance().Quit(); });
    } else {
        Callback().RaiseCallback(callerName);
    }
}

}  // namespace Corvane
