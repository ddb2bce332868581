#pragma once

#include "engine/popup.h"
#include "platform/json.h"

namespace Corvane {

/// Opens a new gold table: it joins the channel that the player's choice names, then asks for a table in it. The server
/// answers with the usual seat assignment.
class PopupCreateTable : public Popup {
    Q_OBJECT
    QML_ANONYMOUS

    /// The channel of the row that the popup was opened from; 0 without one.
    CORVANE_PROPERTY(uint, selectCID)
    // Of the channel that would be joined.
    CORVANE_PROPERTY(QString, stakes)
    CORVANE_PROPERTY(QString, buyIn)

public:
    Q_INVOKABLE void OnClickCreate() const;

protected:
    virtual uint32_t ChosenChannel() const = 0;
    virtual std::pair<int64_t, int64_t> StakesOf(const QString& cid) const = 0;
    void ShowChoice();

private:
    void Awake() override;
    void OnJoinChannel(const Json& success) const;
};

class PopupCreateFreeRingTable : public PopupCreateTable {
    Q_OBJECT
    QML_ELEMENT

    /// 6, 7 or 9.
    CORVANE_PROPERTY(int, seats, 7)

public:
    Q_INVOKABLE void OnToggleOnSeats(int count);

private:
    uint32_t ChosenChannel() const override;
    std::pair<int64_t, int64_t> StakesOf(const QString& cid) const override;
};

class PopupCreateBaccaratTable : public PopupCreateTable {
    Q_OBJECT
    QML_ELEMENT

    /// The cards open by themselves.
    CORVANE_PROPERTY(bool, isAuto, true)

public:
    Q_INVOKABLE void OnToggleOnCardOpenWay(bool automatic);

private:
    uint32_t ChosenChannel() const override;
    std::pair<int64_t, int64_t> StakesOf(const QString& cid) const override;
};

}  // namespace Corvane
