#pragma once

#include <QQuickItem>

#include "engine/actor.h"
#include "engine/property.h"

namespace Corvane {

/// An item with behaviour: the C++ half of a screen or widget, whose QML file gives it its looks.
///
/// It is enabled while it is visible, which it inherits from its parents. Disabling stops its routines; its delayed
/// calls, tweens and subscriptions go on until it is destroyed.
class Component : public QQuickItem, public Actor {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Component(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// Makes a component that has no QML file.
    template <class T>
    static T* Create(QQuickItem* parent) {
        auto* component = new T;
        component->setParent(parent);
        component->setParentItem(parent);
        static_cast<Component*>(component)->Wake();
        return component;
    }

    /// Disables and ends the item and everything that it owns, at once. The memory goes at the end of the frame.
    static void Destroy(QQuickItem* item);

    void SetActive(bool active) { setVisible(active); }
    bool IsActiveInHierarchy() const { return enabledLife_ != nullptr; }
    bool IsDestroyed() const { return GetLifetime().expired(); }
    Lifetime GetEnabledLifetime() const { return enabledLife_; }

protected:
    /// Once, when its properties are set, even if it is hidden. Its siblings may not have woken yet.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which it is enabled; so whoever made it can still set it up.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Wake();
    void FollowVisibility();
    Q_SLOT void Die();

    std::shared_ptr<const void> enabledLife_;
    bool awake_ = false;
    bool started_ = false;
    bool dying_ = false;
};

/// Lets others reach the one T of the current scene or popup: `class Lobby : public Component, public
/// SceneInstance<Lobby>`. It is known from its construction until it is destroyed.
template <class T>
class SceneInstance {
public:
    static T* Instance() {
        T* component = static_cast<T*>(instance_);
        return component && !component->IsDestroyed() ? component : nullptr;
    }
    static bool IsActive() { return Instance() != nullptr; }

protected:
    SceneInstance() { instance_ = this; }
    ~SceneInstance() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline SceneInstance* instance_ = nullptr;
};

}  // namespace Corvane
