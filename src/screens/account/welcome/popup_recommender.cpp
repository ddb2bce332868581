/*
 * Cleans the typed code, sends it and remembers the copy that was sent, so an accepting reply
 * stores that copy in the player's info even if the field has been edited since.
 */
#include "screens/account/welcome/popup_recommender.h"

#include "data/player/my_info.h"
#include "flow/replies.h"
#include "protocol/messages/user.h"

namespace Corvane {

void PopupRecommender::Start() {
    endTime = ToUtc(DataPool::MyInfo::Instance().RecommenderInputEndTime());
    USER::RecommendAgentReg::Instance().AddRecvListener(this, &PopupRecommender::OnRecommendAgentReg);
}

void PopupRecommender::SetInput(const QString& typed) {
    QString code = typed;
    for (QChar& letter : code) {
        if (!letter.isLetter() && !letter.isDigit()) letter = ' ';
    }
    // Only the ends are trimmed, so a separator inside the code stays as a space: "-ab-12-"
    // becomes "ab 12".
    input = code.trimmed();
    isRefused = false;
}

void PopupRecommender::OnClickRegistration() {
    sentCode_ = input();
    USER::RecommendAgentReg::Instance().Send(sentCode_);
}

void PopupRecommender::OnRecommendAgentReg(const Json& reply) {
    isRefused = IsRefused(reply);
    if (isRefused) return;
    DataPool::MyInfo::Instance().AgentCode = sentCode_;
    Hide();
    ShowCommonPopup(81);
}

}  // namespace Corvane
