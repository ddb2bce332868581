#pragma once

#include <memory>
#include <utility>

namespace Corvane {

/// Expires when the object that handed it out is gone.
using Lifetime = std::weak_ptr<const void>;

/// Base of everything that listens to events or is called back later, so that nobody calls into a dead object.
class Trackable {
public:
    Trackable() = default;
    // A copy is another object, with its own life and no subscriptions.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

    Lifetime GetLifetime() const { return life_; }

    /// Wraps a callback that may outlive this object (a popup's, say): once the object is gone it does nothing.
    template <class Function>
    auto WhileAlive(Function function) const {
        return [life = GetLifetime(), function = std::move(function)](auto&&... args) mutable {
            if (!life.expired()) function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void EndLifetime() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace Corvane
