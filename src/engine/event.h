#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/trackable.h"

namespace Corvane {

using Action = std::function<void()>;

/// The bookkeeping of Event, kept out of the template so that it is compiled once.
class EventBase {
public:
    EventBase() = default;
    // Handlers belong to the object that they were added to, not to its value.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    template <class Member>
    void Remove(const Trackable* owner, Member member) {
        Erase(owner, IdOf(member));
    }
    void Clear();
    bool IsEmpty() const;

protected:
    /// The bytes of a pointer to member; all zero for a lambda, which has no identity.
    using MemberId = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        const Trackable* owner;
        Lifetime life;
        MemberId member;
        std::function<void(const void* arguments)> call;
    };

    template <class Member>
    static MemberId IdOf(const Member& member) {
        MemberId id{};
        if constexpr (std::is_member_function_pointer_v<Member>) std::memcpy(id.data(), &member, sizeof member);
        return id;
    }

    void Append(Handler handler);
    void CallAll(const void* arguments) const;

private:
    void Erase(const Trackable* owner, const MemberId& member);

    std::vector<std::shared_ptr<Handler>> handlers_;
};

/// Calls its handlers at once, in the order of their adding.
///
/// A handler is a member function of its owner, or a lambda; it takes the event's arguments or none, and goes when its
/// owner does. Adding a member again moves it to the end. Handlers may add, remove, raise and destroy freely. A
/// handler's failure reaches the raiser, and the later handlers are not called.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(owner, owner->GetLifetime(), std::move(function));
    }

    /// For a component's OnEnable: the handler goes as soon as the component is disabled.
    template <class Owner, class Function>
    void AddWhileEnabled(Owner* owner, Function function) {
        Add(owner, owner->GetEnabledLifetime(), std::move(function));
    }

    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        CallAll(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Owner, class Function>
    void Add(Owner* owner, Lifetime life, Function function) {
        const MemberId member = IdOf(function);
        Append({owner, std::move(life), member, [owner, function = std::move(function)](const void* packed) mutable {
                    const auto& arguments = *static_cast<const Arguments*>(packed);
                    if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                        std::apply(function, arguments);
                    } else if constexpr (!std::is_member_function_pointer_v<Function>) {
                        function();
                    } else if constexpr (std::is_invocable_v<Function, Owner*, const Args&...>) {
                        std::apply([&](const Args&... args) { (owner->*function)(args...); }, arguments);
                    } else {
                        (owner->*function)();
                    }
                    (void)owner;
                }});
    }
};

}  // namespace Corvane
