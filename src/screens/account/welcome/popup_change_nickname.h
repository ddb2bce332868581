#pragma once

#include "engine/popup.h"
#include "platform/json.h"

namespace Corvane {

/// Has a new account choose its nickname. Only a name that has been checked can be confirmed.
class PopupChangeNickname : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, input)
    CORVANE_PROPERTY(bool, canCheck)
    CORVANE_PROPERTY(QString, checkResult)
    CORVANE_PROPERTY(bool, canConfirm)
    CORVANE_PROPERTY(QString, changeResult)
    CORVANE_PROPERTY(double, changeResultOpacity, 1)

public:
    Q_INVOKABLE void SetInput(const QString& typed);
    Q_INVOKABLE void OnClickCheck();
    Q_INVOKABLE void OnClickConfirm() const;
    Q_INVOKABLE void OnClickReset();

private:
    void Start() override;
    void OnNickUniqCheck(const Json& reply);
    void ShowCheckResult(bool isFree);
    Routine ShowChangeResult(bool isFirstNick);

    /// The names whose checks are unanswered; replies come in order.
    QStringList checking_;
};

}  // namespace Corvane
