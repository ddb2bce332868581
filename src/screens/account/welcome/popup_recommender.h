#pragma once

#include "engine/popup.h"
#include "platform/json.h"

namespace Corvane {

/// Registers the code of whoever recommended the player, during the account's first week.
class PopupRecommender : public Popup {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QString, input)
    CORVANE_PROPERTY(bool, isRefused)
    CORVANE_PROPERTY(QDateTime, endTime)

public:
    Q_INVOKABLE void SetInput(const QString& typed);
    Q_INVOKABLE void OnClickRegistration();

private:
    void Start() override;
    void OnRecommendAgentReg(const Json& reply);

    QString sentCode_;
};

}  // namespace Corvane
