/*
 * Makes scene objects from view templates and lends them out. Each type has a shelf with a free
 * queue and a handed-out list; Take moves an object from the first to the second, and Return moves
 * it back. A type needs its template before anything can be taken from it.
 */
#include "screens/table/object_pool.h"

#include "engine/stage.h"
#include "engine/transform.h"
#include "foundation/debug.h"

namespace Corvane {

void ObjectPool::Awake() {
    // What lies on the shelves is then born disabled.
    setVisible(false);
    AddTemplate(PoolType::Chip, "ChipView", initChipCount);
    AddTemplate(PoolType::ChipStack, "ChipStackView", initChipStackCount);
    for (const QVariant& entry : templateList()) {
        const QVariantMap fields = entry.toMap();
        const auto type = EnumTableOf(PoolType{}).ValueOf(fields["type"].toString().toStdString());
        AddTemplate(static_cast<PoolType>(type.value()), fields["view"].toString(), fields["count"].toInt());
    }
}

void ObjectPool::AddTemplate(PoolType type, const QString& view, int count) {
    pool_[type].view = view;
    Initialize(type, count);
}

void ObjectPool::Add(PoolType type) {
    const auto shelf = pool_.find(type);
    if (shelf == pool_.end()) return;
    auto* object = Stage::Instance().Create<Component>(shelf->second.view, this);
    object->SetActive(false);
    shelf->second.free.push_back(object);
}

void ObjectPool::Initialize(PoolType type, int count) {
    for (int i = 0; i < count; ++i) Add(type);
}

Component* ObjectPool::Take(PoolType type, QQuickItem* parent) {
    Shelf& shelf = pool_.at(type);
    // An empty shelf grows by one, so the initial counts are a head start and not a limit.
    if (shelf.free.empty()) Add(type);
    Component* object = shelf.free.front();
    shelf.free.pop_front();
    shelf.handedOut.push_back(object);
    Transform::PlaceOn(object, parent);
    object->SetActive(true);
    return object;
}

void ObjectPool::Return(PoolType type, Component* object) {
    const auto shelf = pool_.find(type);
    // Erasing from handedOut doubles as the check. A second return, or a return under the wrong
    // type, erases nothing and stops here, so no object gets onto a shelf twice.
    if (shelf == pool_.end() || std::erase(shelf->second.handedOut, object) == 0) return;
    // Anything still running must end before the object is shelved, or it would go on changing the
    // object for its next user.
    KillTweens(object);
    object->CancelInvoke();
    object->SetActive(false);
    Transform::PlaceOn(object, this);
    shelf->second.free.push_back(object);
}

void ObjectPool::CheckNotReturnCardObj() {
    // This is a copy, which the loop needs because each Return erases from the live list.
    const std::vector<Component*> cards = HandedOut(PoolType::Card);
    Debug::LogFormat("ObjectPool CheckNotReturnCardObj getCardObjList.Count {0}", cards.size());
    Return(cards | std::views::reverse);
}

std::vector<Component*> ObjectPool::HandedOut(PoolType type) const {
    const auto shelf = pool_.find(type);
    return shelf == pool_.end() ? std::vector<Component*>() : shelf->second.handedOut;
}

int ObjectPool::CreatedCount(PoolType type) const {
    const auto shelf = pool_.find(type);
    return shelf == pool_.end() ? 0 : static_cast<int>(shelf->second.free.size() + shelf->second.handedOut.size());
}

}  // namespace Corvane
