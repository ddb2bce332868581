#pragma once

#include <span>

#include "foundation/convert.h"
#include "foundation/debug.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/vantor_protocol.h"

/// What the managers share in reading the server's replies.
namespace Corvane {

inline bool IsRefused(const Json& reply) {
    return reply.contains("err");
}
NetError::CODE ErrorOf(const Json& reply);
/// Null when there is none.
inline const Json& DataOf(const Json& reply) {
    return Optional(reply, "data");
}

/// The one-button popup with that numbered common term.
Popup* ShowCommonPopup(int term, Action onClosed = {});

struct ErrorTerm {
    NetError::CODE error;
    int term;
};
/// The common term that explains the reply's refusal.
int TermFor(const Json& reply, std::span<const ErrorTerm> terms, int otherwise);

/// Registers a manager's handlers, each for one or more message classes. A handler is a member of the manager or any
/// function of one Json; its name is logged before it runs.
template <class Manager>
class Replies {
public:
    explicit Replies(Manager* manager) : manager_(manager) {}

    /// The handler takes the whole reply.
    template <class... Messages>
    void On(const char* name, auto handler) const {
        (Add(Messages::Instance(), name, Bound(handler)), ...);
    }

    /// The handler takes the reply's "data", and is spared a refusal and a reply without any.
    template <class... Messages>
    void OnData(const char* name, auto handler) const {
        (Add(Messages::Instance(), name, ForData(Bound(handler))), ...);
    }

    /// Like OnData, for a request that is waited for: any reply hides the loading indicator.
    template <class... Messages>
    void OnAwaitedData(const char* name, auto handler) const {
        (Messages::Instance().AddRecvListener(manager_, &CommonUtil::HideLoading), ...);
        OnData<Messages...>(name, handler);
    }

private:
    using Handler = std::function<void(const Json&)>;

    template <class Function>
    Handler Bound(Function handler) const {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return std::bind_front(handler, manager_);
        } else {
            return handler;
        }
    }

    static Handler ForData(Handler handler) {
        return [handler](const Json& reply) {
            if (!IsRefused(reply) && !DataOf(reply).is_null()) handler(DataOf(reply));
        };
    }

    void Add(ProtocolBase& message, const char* name, Handler handler) const {
        message.AddRecvListener(manager_, [name, handler](const Json& reply) {
            Debug::Log(ShortTypeName(typeid(Manager)) + ' ' + name);
            handler(reply);
        });
    }

    Manager* manager_;
};

/// A field of a reply or a pack; the type's default when it is missing or unreadable.
template <class T>
T FieldOf(const Json& record, std::string_view key) {
    return CommonUtil::ConvertTo<T>(Optional(record, key));
}

}  // namespace Corvane
