/*
 * Puts the parting messages together from numbered terms and shows them in popups whose closing
 * callback quits the application.
 */
#include "flow/session/farewells.h"

#include "engine/application.h"
#include "foundation/popups.h"
#include "foundation/terms.h"

namespace Corvane::Farewell {
namespace {

using CommonUtil::GetTranslationCommon;

void Quit() {
    Application::Instance().Quit();
}

}  // namespace

void Show(const QString& message) {
    CommonUtil::ShowPopupOneButton(message, Quit);
}

void ServerUnreachable(const QString& reason) {
    // Without a reason the text ends after the second term, with no empty line below it.
    Show(GetTranslationCommon(43) + '\n' + GetTranslationCommon(161) + (reason.isEmpty() ? reason : '\n' + reason));
}

void SignInFailed(const QString& reason) {
    Show(GetTranslationCommon(29) + '\n' + reason);
}

void Maintenance(const QString& message, DateTime start, DateTime end) {
    CommonUtil::ShowPopupMaintenance(message + '\n' + LocalMinute(start) + "\n~\n" + LocalMinute(end), Quit);
}

QString LocalMinute(DateTime time) {
    // Seconds are cut off, not rounded: 21:00:59 reads 21:00.
    return ToLocal(time).toString("yyyy-MM-dd HH:mm");
}

}  // namespace Corvane::Farewell
