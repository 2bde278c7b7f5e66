#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"

namespace engine {

// The long-lived manager convention: the first instance survives scene changes; a later copy
// destroys its own object when it wakes. Managers that create themselves on first use call
// GetOrCreate. Use as `class PrefsManager : public Component, public SingleInstance<PrefsManager>`
// and call ClaimSingleInstance(*this) first thing in Awake.
template <class T>
class SingleInstance {
public:
    // The surviving instance, or null when there is none (yet, or any more).
    static T* GetInstance() { return instance_.Get(); }

    // The instance, created on a new root object of that name when there is none.
    static T& GetOrCreate(std::string objectName) {
        if (T* existing = GetInstance()) {
            return *existing;
        }
        GameObject& object = GameObject::Create(std::move(objectName));
        T& created = object.template AddComponent<T>();
        if (GetInstance() == nullptr) {
            instance_ = WeakRef<T>(&created);  // still asleep inside a scene build
        }
        return created;
    }

protected:
    // True when self is (now) the single instance; false when it is a later copy, whose object is
    // then destroyed at the end of the frame.
    static bool ClaimSingleInstance(T& self, bool keepAcrossScenes = true) {
        T* existing = GetInstance();
        if (existing != nullptr && existing != &self) {
            Destroy(self.gameObject());
            return false;
        }
        instance_ = WeakRef<T>(&self);
        if (keepAcrossScenes) {
            DontDestroyOnLoad(self.gameObject());
        }
        return true;
    }

    static void ReleaseSingleInstance(T& self) {
        if (GetInstance() == &self) {
            instance_.Reset();
        }
    }

private:
    static inline WeakRef<T> instance_;
};

}  // namespace engine
