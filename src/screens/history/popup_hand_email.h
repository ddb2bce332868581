#pragma once

#include "engine/popup.h"
#include "flow/records/detail_hand_info.h"

namespace Corvane {

struct SmtpResult;

/// Mails a hand's report to an address, which is the account's unless another is typed.
class PopupHandEmail : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, email)
    CORVANE_PROPERTY(QString, accountEmail)
    CORVANE_PROPERTY(bool, canSend, true)
    CORVANE_PROPERTY(QString, result)
    CORVANE_PROPERTY(bool, succeeded)
    /// The line that shows `result`.
    CORVANE_PROPERTY(QQuickItem*, resultLine)

public:
    void Init(const DetailHandInfo& hand) { detailHandInfo_ = hand; }
    Q_INVOKABLE void OnSendClicked();

private:
    void Start() override;
    QString UserEmail() const;
    void OnSendCompleted(const SmtpResult& completion);
    void ShowResult(bool success);

    std::optional<DetailHandInfo> detailHandInfo_;
    Tween fade_;
};

}  // namespace Corvane
