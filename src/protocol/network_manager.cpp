/*
 * Carries requests and replies over one socket whose messages all use a single event name. Send
 * wraps the data in an envelope and emits it; Recv reads the code of an incoming envelope, deals
 * with errors and calls the handler registered for that code. Handlers live in a table apart from
 * the socket, so they can be registered before Connect and outlast Disconnect. Logged envelopes
 * pass through MaskCredentials first.
 */
#include "protocol/network_manager.h"

#include "foundation/convert.h"
#include "foundation/corvane_environment.h"
#include "foundation/popups.h"
#include "foundation/terms.h"
#include "protocol/log_mask.h"
#include "protocol/net_error.h"

namespace Corvane {
namespace {

using NetEvent::STOC;

constexpr char kPacket[] = "packet";

void ShowMaintenanceBlock(STOC stoc) {
    CommonUtil::HideLoading();
    // A refused tournament registration gets text 159, any other refused request 160. Text 161
    // follows on a new line in both cases.
    const QString blocked = CommonUtil::GetTranslationCommon(stoc == STOC::S_TOURNAMENT_REG ? 159 : 160);
    CommonUtil::ShowPopupOneButton(blocked + '\n' + CommonUtil::GetTranslationCommon(161));
}

}  // namespace

void NetworkManager::Connect(SocketHandler connect, SocketHandler disconnect, SocketHandler error) {
    Debug::LogFormat("Connecting... {0}", CorvaneEnvironment::Instance().Server);
    // Assigning the new socket destroys the one held before, and its handlers go with it.
    manager_ = std::make_unique<SocketClient>(SocketAddress());
    if (connect) manager_->OnConnect.Add(this, std::move(connect));
    if (disconnect) manager_->OnDisconnect.Add(this, std::move(disconnect));
    if (error) manager_->OnError.Add(this, std::move(error));
    manager_->OnEvent.Add(this, [this](const QString& name, const Json& argument) {
        if (name == kPacket) Recv(argument);
    });
}

void NetworkManager::Disconnect() {
    Debug::Log("Disconnect");
    // Forgotten first, so that the disconnect handler may connect anew.
    if (const auto closing = std::move(manager_)) closing->Close();
}

void NetworkManager::Destroy() {
    dicStoCRecv_.clear();
    manager_.reset();
}

void NetworkManager::Send(NetEvent::CTOS ctos, const Json& data) {
    OnSend.Raise(ctos, data);
    if (!manager_) return Debug::Log("manager is null");
    const Json envelope = Envelope(ctos, data);
    Debug::LogFormat("Send - CTOS: {0} Socket.Id: {1} Socket.IsOpen: {2}", ctos, manager_->Id(), manager_->IsOpen());
    // Only the log gets the masked form; the socket is given the full envelope.
    Debug::Log(MaskCredentials(envelope));
    manager_->Emit(kPacket, envelope);
}

void NetworkManager::Recv(const Json& reply) {
    Debug::Log("Packet " + MaskCredentials(reply));
    // A code sent as text, such as "5", is dropped like a missing one. The check comes first
    // because the lines below read the field without testing it.
    if (!Optional(reply, "stoc").is_number())
        return Debug::LogError("Network Recv - dropped a packet without \"stoc\"");
    const auto stoc = CommonUtil::ConvertTo<STOC>(reply.at("stoc"));
    Debug::Log(EnumName(stoc));

    // Only the maintenance error ends here. Other errors are logged and still reach the handler,
    // which must look for "err" before it uses "data".
    if (reply.contains("err")) {
        const auto error = CommonUtil::ConvertTo<NetError::CODE>(reply.at("err"));
        Debug::LogErrorFormat("Network Recv Error STOC : {0} : ERR : {1}", stoc, error);
        if (error == NetError::CODE::MAINTENANCE_ENTER_BLOCK) {
            ShowMaintenanceBlock(stoc);
            return OnMaintenanceBlock.Raise(stoc);
        }
    }

    if (const auto found = dicStoCRecv_.find(stoc); found != dicStoCRecv_.end()) {
        // A copy: a listener may empty the table.
        if (const RecvCallback handler = found->second) handler(reply);
    } else if (stoc == STOC::S_NOTI_GAME) {
        // A game notice without a handler is only a warning, while any other unclaimed code is
        // logged as an error.
        Debug::LogWarningFormat("Network Recv Warning - ContainsKey {0}", stoc);
    } else {
        Debug::LogErrorFormat("Network Recv - Error ContainsKey {0}", stoc);
    }
}

void NetworkManager::RegisterRecvCallback(STOC stoc, RecvCallback recvCallback) {
    // try_emplace leaves an existing entry untouched, so after the throw the first handler is
    // still in place. Unregister the old one before replacing it.
    const bool added = dicStoCRecv_.try_emplace(stoc, std::move(recvCallback)).second;
    if (!added) throw std::logic_error(Format("{0} already has a handler", stoc).toStdString());
}

void NetworkManager::UnregisterRecvCallback(STOC stoc) {
    dicStoCRecv_.erase(stoc);
}

QString NetworkManager::SocketAddress() {
    return CorvaneEnvironment::Instance().Server + "/socket.io/";
}

Json NetworkManager::Envelope(NetEvent::CTOS ctos, const Json& data) {
    return {{"ctos", ctos}, {"fb", false}, {"crt", false}, {"data", data}};
}

}  // namespace Corvane
