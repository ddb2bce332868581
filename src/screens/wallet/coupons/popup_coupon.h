#pragma once

#include "engine/popup.h"

namespace Corvane {

/// Orders a coupon of the partner's points for rubies. SequenceLobby takes it from there: the offer, the code, the
/// mail.
class PopupCoupon : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, ruby)
    CORVANE_PROPERTY(QString, email)
    CORVANE_PROPERTY(bool, invalidEmail)
    /// Empty when the rubies cover none.
    CORVANE_PROPERTY(QStringList, points)
    /// The places in `points` of those that cost too much.
    CORVANE_PROPERTY(QList<int>, unaffordable)
    CORVANE_PROPERTY(int, selectedPoint, -1)
    CORVANE_PROPERTY(bool, canCreate)

public:
    Q_INVOKABLE void SetEmail(const QString& text);
    Q_INVOKABLE void OnEndEditEmail();
    Q_INVOKABLE void SelectPoint(int index);
    Q_INVOKABLE void OnClickCreate() const;
    Q_INVOKABLE void OnClickInfo() const;
    Q_INVOKABLE void OnClickShortCut() const;
    Q_INVOKABLE void OnClickShowCouponHistory() const;

private:
    void Start() override;
    void ShowRuby(int64_t held);
    void RefreshCreate();

    /// The address has not been typed on since its last edit ended.
    bool isEmailFinished_ = false;
};

}  // namespace Corvane
