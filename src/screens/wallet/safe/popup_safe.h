#pragma once

#include "engine/popup.h"
#include "platform/json.h"
#include "screens/wallet/typed_amount.h"

namespace Corvane {

/// One of the safe's three inputs. It counts in the server's units, so it also says what that is in dollars.
class SafeInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PopupSafe owns them")

    CORVANE_PROPERTY(QString, text)
    CORVANE_PROPERTY(QString, money)

public:
    /// `cap` is asked at each edit.
    SafeInput(QObject* parent, std::function<int64_t()> cap) : QObject(parent), cap_(std::move(cap)) {}

    Q_INVOKABLE void Edit(const QString& typed);
    int64_t Amount() const { return amount_; }
    void Clear() { Edit({}); }

private:
    std::function<int64_t()> cap_;
    int64_t amount_ = 0;
};

/// The chip safe and the gold safe. It sends the requests; SequenceLobby takes the replies and says how they went.
class PopupSafe : public Popup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::SafeInput* depositInput MEMBER depositInput_ CONSTANT FINAL)
    Q_PROPERTY(Corvane::SafeInput* withdrawInput MEMBER withdrawInput_ CONSTANT FINAL)
    Q_PROPERTY(Corvane::SafeInput* moveInput MEMBER moveInput_ CONSTANT FINAL)

    CORVANE_PROPERTY(bool, isTypeChip)
    // Each amount in the server's units, and in dollars.
    CORVANE_PROPERTY(QString, currentHoldingText)
    CORVANE_PROPERTY(QString, currentHoldingMoney)
    CORVANE_PROPERTY(QString, safeAmountText)
    CORVANE_PROPERTY(QString, safeAmountMoney)
    CORVANE_PROPERTY(QString, safeLimitText)
    CORVANE_PROPERTY(QString, safeLimitMoney)
    /// To whom gold can be moved.
    CORVANE_PROPERTY(QStringList, nickList)
    CORVANE_PROPERTY(int, target)

public:
    Q_INVOKABLE void OnChangeSafeType(bool chip);
    Q_INVOKABLE void OnClickDepoist();
    Q_INVOKABLE void OnClickWithdraw();
    Q_INVOKABLE void OnClickMove();

private:
    void Start() override;
    void OnDestroy() override;

    int64_t MyAmount() const;
    int64_t SafeAmount() const;
    int64_t MostToDeposit() const;
    void ShowHolding();
    void OnUpdateSafeInfo(const Json& safeData);
    /// Tells the player when it has none.
    bool HasAmount(const SafeInput& input) const;
    /// Empties the input for a request that is about to go, and gives its digits.
    static QString Submit(SafeInput& input);

    SafeInput* depositInput_ = new SafeInput(this, [this] { return MostToDeposit(); });
    SafeInput* withdrawInput_ = new SafeInput(this, [this] { return SafeAmount(); });
    SafeInput* moveInput_ = new SafeInput(this, [this] { return SafeAmount(); });
    /// One for each entry of nickList: two players may share a nickname.
    QStringList userKeys_;
};

}  // namespace Corvane
