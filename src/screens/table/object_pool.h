#pragma once

#include <deque>
#include <map>

#include "engine/component.h"
#include "engine/enum.h"

namespace Corvane {

CORVANE_ENUM(PoolType, int32_t, Chip, ChipStack, ChipStackGroup, Card, Seat, ChatAction, BaccaratChipStatck, Max);

/// The short-lived pieces of a table scene, made ahead and reused so that nothing is created during play.
///
///     ObjectPool { templateList: [{ type: "Card", view: "HoldemCardView", count: 30 }] }
///
/// Every pool holds chips and chip stacks. It owns all that it makes, wherever that is hung at the moment.
class ObjectPool : public Component, public SceneInstance<ObjectPool> {
    Q_OBJECT
    QML_ELEMENT

    CORVANE_PROPERTY(QVariantList, templateList)
    CORVANE_PROPERTY(int, initChipCount, 50)
    CORVANE_PROPERTY(int, initChipStackCount, 24)
    /// Which of the two sets of pictures the chips take.
    CORVANE_PROPERTY(bool, goldChips, true)

public:
    /// Objects of that type are the file `<view>.qml` from now on; `count` of them are made at once.
    void AddTemplate(PoolType type, const QString& view, int count);

    /// A visible object, centred on `parent`, unscaled and upright. Throws for a type without a template.
    template <class T = Component>
    T* Get(PoolType type, QQuickItem* parent) {
        return &dynamic_cast<T&>(*Take(type, parent));
    }

    /// Hides the object and ends its tweens, routines and delayed calls. One that is already back is left alone.
    void Return(PoolType type, Component* object);
    void Return(const auto& cards) {
        for (Component* card : cards) Return(PoolType::Card, card);
    }
    /// Takes back every card that is still out.
    void CheckNotReturnCardObj();

    void Add(PoolType type);
    void Initialize(PoolType type, int count);

    std::vector<Component*> HandedOut(PoolType type) const;
    int CreatedCount(PoolType type) const;

protected:
    void Awake() override;

private:
    struct Shelf {
        QString view;
        std::deque<Component*> free;
        std::vector<Component*> handedOut;
    };

    Component* Take(PoolType type, QQuickItem* parent);

    std::map<PoolType, Shelf> pool_;
};

}  // namespace Corvane
