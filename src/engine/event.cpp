/*
 * Keeps handlers in calling order and treats an expired life as removal. Raising walks a copy of
 * the list that shares the handlers, so a removal shows at once in a raise under way, while an
 * addition waits for the next raise.
 */
#include "engine/event.h"

#include <algorithm>

namespace Corvane {

void EventBase::Clear() {
    // A raise under way holds its own list, and skips what has expired.
    for (const auto& handler : handlers_) handler->life.reset();
    handlers_.clear();
}

bool EventBase::IsEmpty() const {
    return std::ranges::all_of(handlers_, [](const auto& handler) { return handler->life.expired(); });
}

void EventBase::Append(Handler handler) {
    std::erase_if(handlers_, [](const auto& held) { return held->life.expired(); });
    const auto same = std::ranges::find_if(handlers_, [&](const auto& held) {
        return held->owner == handler.owner && held->member == handler.member && handler.member != MemberId{};
    });
    if (same == handlers_.end()) {
        handlers_.push_back(std::make_shared<Handler>(std::move(handler)));
    } else {
        (*same)->life = handler.life;
        // Moves the handler to the end: A, B, C becomes B, C, A when A is added again.
        std::rotate(same, same + 1, handlers_.end());
    }
}

// Lambdas share the zero id, so removing one removes all of that owner's lambdas.
void EventBase::Erase(const Trackable* owner, const MemberId& member) {
    for (const auto& handler : handlers_) {
        if (handler->owner == owner && handler->member == member) handler->life.reset();
    }
}

void EventBase::CallAll(const void* arguments) const {
    const auto handlers = handlers_;
    for (const auto& handler : handlers) {
        if (!handler->life.expired()) handler->call(arguments);
    }
}

}  // namespace Corvane
