#pragma once

#include <QStringList>

#include "foundation/vantor_singleton.h"

namespace Corvane::DataPool {

/// The players whose table chat is ignored, by user key. It is not stored.
class ChatBlackList : public VantorSingleton<ChatBlackList> {
public:
    void Add(const QString& userKey) {
        Remove(userKey);
        blackList_.append(userKey);
    }
    void Remove(const QString& userKey) { blackList_.removeOne(userKey); }
    bool IsBlackListed(const QString& userKey) const { return blackList_.contains(userKey); }

private:
    QStringList blackList_;
};

}  // namespace Corvane::DataPool
