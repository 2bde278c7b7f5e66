#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Identity shared by game objects and components: an instance id and a liveness token that weak
// references watch, so a reference that outlives its target reads as null instead of dangling.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::uint64_t instanceId() const { return instanceId_; }
    std::weak_ptr<const void> aliveToken() const { return alive_; }

private:
    std::uint64_t instanceId_;
    std::shared_ptr<const void> alive_;
};

// A non-owning reference that becomes null when its target is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : target_(target) {  // NOLINT(google-explicit-constructor): a reference
        if (target != nullptr) {
            token_ = target->aliveToken();
        }
    }
    WeakRef(T& target) : WeakRef(&target) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WeakRef(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
