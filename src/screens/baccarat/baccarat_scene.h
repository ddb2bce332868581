#pragma once

#include "foundation/vantor_callback.h"
#include "tables/baccarat/baccarat_data_manager.h"

class QQuickItem;

/// What every view of the Baccarat scene works with.
namespace Corvane::Baccarat {

using Phase = GameDefine::GameState;

inline BaccaratDataManager& Model() {
    return BaccaratDataManager::Instance();
}

/// Carries each event of the table under its name, after the model has applied it.
VantorCallback& Hub();

/// The `Spot` of that name in the scene's layout. Throws when there is none.
QQuickItem* Spot(const QString& name);

}  // namespace Corvane::Baccarat
