#pragma once

#include <QString>
#include <map>

#include "engine/event.h"
#include "platform/json.h"

namespace Corvane {

/// A hub of named events. Each carries one Json value (a reply, a pack, a flag, an id, or null); a handler takes it or
/// nothing. Handlers follow the rules of Event.
class VantorCallback {
public:
    template <class Owner, class Function>
    void AddCallback(const QString& methodName, Owner* owner, Function callback) {
        dicCallback_[methodName].Add(owner, std::move(callback));
    }

    /// For a component's OnEnable: the handler goes as soon as the component is disabled.
    template <class Owner, class Function>
    void AddCallbackWhileEnabled(const QString& methodName, Owner* owner, Function callback) {
        dicCallback_[methodName].AddWhileEnabled(owner, std::move(callback));
    }

    template <class Member>
    void RemoveCallback(const QString& methodName, const Trackable* owner, Member callback) {
        if (const auto event = dicCallback_.find(methodName); event != dicCallback_.end()) {
            event->second.Remove(owner, callback);
        }
    }

    void RaiseCallback(const QString& methodName, const Json& obj = {}) const;
    void ClearCallback();

private:
    std::map<QString, Event<Json>> dicCallback_;
};

/// Base of the managers that own a hub.
class IVantorCallback {
public:
    VantorCallback& Callback() { return callback_; }

private:
    VantorCallback callback_;
};

}  // namespace Corvane
