#pragma once

#include "engine/popup.h"
#include "screens/table/popups/buy_in_range.h"
#include "ui/widgets/timer.h"

namespace Corvane {

/// Lets the player choose a buy-in while the server holds a seat. However it ends, it sends exactly one request: to sit
/// down, or to give the seat back.
class PopupInGameBuyin : public Popup {
    Q_OBJECT
    QML_ELEMENT

    // The reservation, given by the opener.
    CORVANE_PROPERTY(QString, cid)
    CORVANE_PROPERTY(QString, tid)
    CORVANE_PROPERTY(int, seatNum)
    CORVANE_PROPERTY(QDateTime, reserveTime)

    CORVANE_PROPERTY(Corvane::Timer*, timer)
    CORVANE_PROPERTY(QString, sbBB)
    CORVANE_PROPERTY(QString, myChipLabel)
    CORVANE_PROPERTY(QString, myChip)
    CORVANE_PROPERTY(QString, amount)
    CORVANE_PROPERTY(QString, minText)
    CORVANE_PROPERTY(QString, maxText)
    // The slider, in big blinds.
    CORVANE_PROPERTY(qint64, lowest)
    CORVANE_PROPERTY(qint64, highest)
    CORVANE_PROPERTY(qint64, position)

public:
    Q_INVOKABLE void SetAmount(qint64 bigBlinds);
    Q_INVOKABLE void OnClickConfirm();
    Q_INVOKABLE void OnClickCancel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { GiveSeatBack(); }

private:
    void GiveSeatBack();

    BuyInRange range_;
    bool reserveSeatSend_ = false;
};

}  // namespace Corvane
