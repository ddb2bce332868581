#pragma once

#include "data/inbox/gift_info.h"
#include "engine/popup.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// Messages, gifts and tickets, a tab each. The lobby sequence answers its requests by filling the pools.
class PopupMailbox : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { Messages, Gifts, Tickets };
    Q_ENUM(Tab)

    CORVANE_PROPERTY(int, tab, Messages)

public:
    Q_INVOKABLE void SelectTab(int index);

private:
    void Start() override;
};

/// The system messages, followed by the friend requests.
class MessageListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(bool, hasRequests)
    /// The mailbox holds an entry, even one that has expired, so a further page may be asked for.
    CORVANE_PROPERTY(bool, canLoadMore)
    CORVANE_LIST(rows)

public:
    /// Loads the next page.
    Q_INVOKABLE void GetMessageList();
    Q_INVOKABLE void OnClickMessage(qint64 id) const;
    Q_INVOKABLE void OnClickAnswer(uint frid, bool accept) const;
    Q_INVOKABLE void OnClickAnswerAll(bool accept) const;

Q_SIGNALS:
    /// That row belongs at the top.
    void pageLoaded(int index);

private:
    void Start() override;
    void OnUpdateMsgInfoList();
    void OnMsgGetList(const Json& reply);

    /// A further page is awaited.
    bool getMessageList_ = false;
    int countBeforeUpdate_ = 0;
};

/// The prizes, refunds and rewards that wait to be taken.
class GiftListAdapter : public Component {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_LIST(rows)

public:
    Q_INVOKABLE void OnClickTake(uint ugid);

Q_SIGNALS:
    /// The gift only said that a ticket has come back.
    void ticketReturned();

private:
    void Start() override;
    void ShowGifts(const DataPool::GiftInfo::Gifts& gifts);

    DataPool::GiftInfo::Gifts gifts_;
};

}  // namespace Corvane
