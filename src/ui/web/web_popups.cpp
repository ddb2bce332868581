/*
 * Popups that each hold one web page laid on the canvas. Each Start works out its margins and
 * address and hands them to OpenPage, which creates the WebView and hides the popup on the exit
 * message. The view is closed when hiding starts, so the message handler need only call Hide.
 */
#include "ui/web/web_popups.h"

#include "data/player/membership_info.h"
#include "engine/stage.h"
#include "platform/services/page_bridge.h"
#include "platform/settings.h"
#include "ui/web/web_view.h"

namespace Corvane {
namespace {

constexpr int kWidth = Stage::kCanvasSize.width();
constexpr int kHeight = Stage::kCanvasSize.height();

}  // namespace

void WebPopup::OpenPage(const QString& address, QMargins margins, const QString& messageLine) {
    if (!IsShown()) return;
    // WebView works out its page's frame from the same margins in the same way, so both must be
    // given the same ones.
    pageFrame = QRect({}, Stage::kCanvasSize).marginsRemoved(margins);
    auto* webView = Component::Create<WebView>(this);
    OnHideStarted.Add(webView, &WebView::Close);
    const auto onMessage = [this, messageLine](const QString& message, const QString&) {
        Debug::Log(messageLine + message);
        if (message == PageBridge::kExit) Hide();
    };
    webView->Open(address, onMessage, true, margins);
}

void PopupWebView::Start() {
    // The margins are shares of a 720 by 1280 layout. Multiplying comes first because 50 / 720
    // alone would be 0 in whole numbers; a width of 1440 gives 100.
    constexpr int kSide = kWidth * 50 / 720;
    OpenPage(OpenURL, {kSide, kHeight * 100 / 1280, kSide, kHeight * 160 / 1280}, "PopupWebView OnCallbackWebView ");
}

void PopupSocial::Start() {
    // The page's box is centred, then moved down to leave room for the title.
    constexpr QSize kBox{1038, 1502};
    constexpr double kDrop = 66.5;
    constexpr double kSpare = (kHeight - kBox.height()) / 2.0;
    constexpr int kSide = (kWidth - kBox.width()) / 2;
    // What the drop adds above it takes away below, and the casts cut fractions: a spare of 200
    // gives 266 and 133.
    constexpr QMargins kMargins{kSide, static_cast<int>(kSpare + kDrop), kSide, static_cast<int>(kSpare - kDrop)};
    Debug::LogFormat(
        "PopupSocial w:{0} h:{1} canvasW:{2} canvasH:{3} iw:{4} ih:{5} posY:{6} mw:{7} lr:{8} top:{9} bottom:{10}",
        kWidth, kHeight, kWidth, kHeight, kBox.width(), kBox.height(), kDrop, kSpare, kSide, kMargins.top(),
        kMargins.bottom());

    // Encoded, so that a character such as & in the account or the nick cannot split the query.
    const QString account = "accountno=" + QUrl::toPercentEncoding(DataPool::MembershipInfo::Instance().Accountno);
    const QString nick = QUrl::toPercentEncoding(TargetNick);
    const QString page = nick.isEmpty() ? "list.php?" + account : "send.php?" + account + "&nick=" + nick;
    OpenPage(Settings::Instance().Text("socialBaseUrl") + page, kMargins, "PopupSocial OnCallbackWebView ");
}

}  // namespace Corvane
