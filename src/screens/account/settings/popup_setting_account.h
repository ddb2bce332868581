#pragma once

#include "engine/component.h"
#include "engine/property.h"
#include "platform/json.h"

namespace Corvane {

/// Who is signed in, with the logout, the coupon input and, in the first week, the way to the recommender code.
class PopupSettingAccount : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, email)
    CORVANE_PROPERTY(QString, nickName)
    CORVANE_PROPERTY(QString, userKey)
    CORVANE_PROPERTY(bool, canLogout)
    CORVANE_PROPERTY(QString, coupon)
    CORVANE_PROPERTY(bool, canEnterCoupon)
    CORVANE_PROPERTY(bool, showRecommender)
    CORVANE_PROPERTY(QDateTime, recommenderEndTime)

public:
    Q_INVOKABLE void OnClickCopyUserKey() const;
    Q_INVOKABLE void OnClickLogout() const;
    Q_INVOKABLE void OnClickEnterCode() const;
    /// A code is redeemed as soon as it is complete.
    Q_INVOKABLE void SetCoupon(const QString& typed);

private:
    void Start() override;
    void OnCouponReg(const Json& reply);
};

}  // namespace Corvane
