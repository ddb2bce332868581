#pragma once

#include "engine/event.h"
#include "foundation/common_define.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"
#include "platform/json.h"

namespace Corvane::DataPool {

CORVANE_ENUM(MsgType, int32_t, System, FriendAsk);

/// An entry of the mailbox.
struct IMsgInfo {
    explicit IMsgInfo(MsgType type) : Type(type) {}
    virtual ~IMsgInfo() = default;

    /// Its key, as in "System.12".
    QString GetMsgID() const;
    virtual QString ToString() const = 0;

    MsgType Type;
    int64_t ID = 0;
    DateTime RecvDate = kMinDateTime;
    DateTime ExpireDate = kMinDateTime;
};

struct SystemMsg : IMsgInfo {
    explicit SystemMsg(const Json& entry);
    QString ToString() const override;

    QString Title;
    /// Empty until the text has been fetched.
    QString Contents;
    bool Read = false;
};

/// A received friend request. The friend manager fills it from its own record.
struct FriendAskMsg : IMsgInfo {
    FriendAskMsg() : IMsgInfo(MsgType::FriendAsk) {}
    QString ToString() const override;

    QString UserKey;
    QString Nick;
    CommonDefine::AvatarID Avatar{};
};

/// The mailbox: system messages, then friend requests, each the newest first. An entry that has expired by the server's
/// clock stays in the table, but no list or count includes it.
class MessageInfo : public VantorSingleton<MessageInfo> {
public:
    using Messages = std::vector<std::shared_ptr<IMsgInfo>>;

    /// For a logout; raises nothing.
    void Clear() { MsgInfos.Clear(); }

    /// Adds a page of system messages to those held.
    void SetSystemMsgList(const Json& list);
    /// Replaces all friend requests.
    void SetFriendAskMsgList(const std::vector<FriendAskMsg>& list);
    /// Stores a message's text and marks it read. Null for a message that is not held.
    std::shared_ptr<SystemMsg> SetSystemMsgContents(const Json& msgInfo);

    std::shared_ptr<SystemMsg> GetSystemMsg(int64_t id) const;
    /// False while the text is still to be fetched.
    bool TryGetSystemMsgContents(int64_t id, QString& contents) const;

    Messages MsgInfoList() const;
    /// For the badge: friend requests and unread system messages.
    int32_t MsgCount() const;
    int32_t SystemMsgCount() const { return CountOf(MsgType::System); }
    int32_t FriendAskMsgCount() const { return CountOf(MsgType::FriendAsk); }
    /// Where the next page begins.
    int64_t SystemMsgLastID() const;

    OrderedMap<QString, std::shared_ptr<IMsgInfo>> MsgInfos;

    Event<Messages> OnUpdateMsgInfoList;
    Event<> OnUpdateSystemMsgState;

private:
    int32_t CountOf(MsgType type) const;
    void SortAndAnnounce();
};

}  // namespace Corvane::DataPool
