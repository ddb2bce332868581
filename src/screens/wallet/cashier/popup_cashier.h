#pragma once

#include <QPointer>

#include "engine/popup.h"
#include "platform/json.h"

namespace Corvane {

class WebView;

/// Transfers gold to a recipient whom the server has confirmed, and opens the page of past transactions.
class PopupCashier : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, gold)
    /// How the recipient is named; otherwise by nickname.
    CORVANE_PROPERTY(bool, byEmail, true)
    CORVANE_PROPERTY(QString, email)
    CORVANE_PROPERTY(QString, nickName)
    CORVANE_PROPERTY(QString, checkResult)
    CORVANE_PROPERTY(bool, isVerified)
    CORVANE_PROPERTY(QString, amountText)
    CORVANE_PROPERTY(bool, canTransfer)

public:
    Q_INVOKABLE void SetByEmail(bool on);
    Q_INVOKABLE void SetRecipient(const QString& text);
    Q_INVOKABLE void SetAmount(const QString& typed);
    Q_INVOKABLE void OnClickedCheck();
    Q_INVOKABLE void OnClickTransfer();
    Q_INVOKABLE void OnClickShowTransactionHistory();

private:
    void Start() override;
    bool OnBackButton() override;

    void ShowGold();
    void DropCheck();
    void FailCheck();
    void OnCheckTransferMoney(const Json& reply);
    void OnTransferMoney(const Json& reply);
    void OnWebViewCallback(const QString& message, const QString& data);

    /// Whether the name on screen is the one last sent for checking. The keyboard works on while a reply is awaited.
    bool isNameSent_ = false;
    QString targetUserKey_;
    int64_t transferAmount_ = 0;
    QPointer<WebView> webView_;
};

}  // namespace Corvane
