#pragma once

#include <atomic>
#include <mutex>

#include "engine/trackable.h"

namespace Corvane {

/// Knows every single instance, to destroy them newest first: at quit, and between tests.
namespace Instances {

void Register(void (*destroy)());
void DestroyAll();

}  // namespace Instances

/// One T for the whole process, made on first use.
template <class T, class Base = Trackable>
class SingleInstance : public Base {
public:
    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    virtual ~SingleInstance() = default;

    static T& Instance() {
        const std::lock_guard lock(padlock_);
        if (!instance_) {
            // Stored before the hook runs, so that the hook may ask for the instance.
            instance_ = new T;
            Instances::Register([] { delete static_cast<SingleInstance*>(instance_.exchange(nullptr)); });
            static_cast<SingleInstance*>(instance_.load())->OnCreateInstance();
        }
        return *instance_;
    }

    /// Whether the instance exists; asking never creates it.
    static bool IsActive() { return instance_ != nullptr; }

protected:
    virtual void OnCreateInstance() {}

private:
    static inline std::atomic<T*> instance_ = nullptr;
    static inline std::recursive_mutex padlock_;
};

}  // namespace Corvane
