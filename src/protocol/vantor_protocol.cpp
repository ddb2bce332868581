/*
 * Joins a message class to the network manager, sending under one code and raising the replies of
 * the other to its listeners.
 */
#include "protocol/vantor_protocol.h"

#include "protocol/network_manager.h"

namespace Corvane {

ProtocolBase::~ProtocolBase() {
    if (stoc_ && NetworkManager::IsActive()) NetworkManager::Instance().UnregisterRecvCallback(*stoc_);
}

void ProtocolBase::InitProtocol(CTOS ctos, STOC stoc) {
    // Registration comes first: if it throws, stoc_ stays empty and the destructor leaves the
    // other class's callback registered.
    NetworkManager::Instance().RegisterRecvCallback(stoc, [this](const Json& reply) { Recv(reply); });
    ctos_ = ctos;
    stoc_ = stoc;
}

void ProtocolBase::SendData(const Json& data) {
    ++sendCnt_;
    NetworkManager::Instance().Send(ctos_, data);
}

void ProtocolBase::Recv(const Json& reply) {
    --sendCnt_;
    onRecv_.Raise(reply);
}

}  // namespace Corvane
