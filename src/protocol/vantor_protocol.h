#pragma once

#include "engine/event.h"
#include "engine/single_instance.h"
#include "platform/json.h"
#include "protocol/net_common.h"
#include "protocol/net_error.h"
#include "protocol/net_event.h"

namespace Corvane {

using NetEvent::CTOS;
using NetEvent::STOC;

/// What every message class does: sends under its request code, and hands the replies of its reply code to listeners.
class ProtocolBase : public Trackable {
public:
    /// A listener takes the whole reply ("stoc", and "data" or "err") or nothing, and follows the rules of Event.
    template <class Owner, class Function>
    void AddRecvListener(Owner* owner, Function call) {
        onRecv_.Add(owner, std::move(call));
    }

    template <class Member>
    void RemoveRecvListener(const Trackable* owner, Member call) {
        onRecv_.Remove(owner, call);
    }

    /// Requests minus replies. A dropped request stays counted, and a push takes it below 0.
    int32_t SendCnt() const { return sendCnt_; }
    void ResetSendCnt() { sendCnt_ = 0; }

protected:
    ~ProtocolBase();

    /// Throws when another class already receives `stoc`.
    void InitProtocol(CTOS ctos, STOC stoc);
    void SendData(const Json& data);

private:
    void Recv(const Json& reply);

    CTOS ctos_ = CTOS::START;
    std::optional<STOC> stoc_;
    int32_t sendCnt_ = 0;
    Event<Json> onRecv_;
};

/// Base of the message classes. A class receives from the moment that its instance is first asked for.
template <class T, CTOS ctos, STOC stoc>
class VantorProtocol : public SingleInstance<T, ProtocolBase> {
public:
    VantorProtocol() { this->InitProtocol(ctos, stoc); }
};

/// A request without data.
template <class T, CTOS ctos, STOC stoc>
class PlainRequest : public VantorProtocol<T, ctos, stoc> {
public:
    void Send() { this->SendData(nullptr); }
};

/// What the server sends unasked.
template <class T, STOC stoc>
using ServerPush = VantorProtocol<T, CTOS::END, stoc>;

}  // namespace Corvane
