#pragma once

#include <QStringList>

#include "protocol/network_manager.h"

namespace Corvane {

/// Notes the requests that the client makes, with or without a connection.
class RequestLog : public Trackable {
public:
    RequestLog() {
        NetworkManager::Instance().OnSend.Add(this, [this](NetEvent::CTOS code, const Json& data) {
            requests_.append(EnumName(code) + ' ' + QString::fromUtf8(WriteJson(data)));
        });
    }

    /// Those since the last call, one to a line: `C_ANNOUNCE_DETAIL {"id":7}`.
    QString Take() { return std::exchange(requests_, {}).join('\n'); }

private:
    QStringList requests_;
};

}  // namespace Corvane
