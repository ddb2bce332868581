#include "screens/baccarat/baccarat_scene.h"

#include "screens/baccarat/baccarat_main.h"

namespace Corvane::Baccarat {
namespace {

// Goes by what is drawn, because a repeater's items are nobody's children.
QQuickItem* FindItem(QQuickItem* item, const QString& objectName) {
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, objectName)) return found;
    }
    return nullptr;
}

}  // namespace

VantorCallback& Hub() {
    return BaccaratMain::Instance()->Callback();
}

QQuickItem* Spot(const QString& name) {
    QQuickItem* spot = FindItem(BaccaratMain::Instance(), "spot " + name);
    if (!spot) throw std::out_of_range("The Baccarat table has no spot " + name.toStdString());
    return spot;
}

}  // namespace Corvane::Baccarat
