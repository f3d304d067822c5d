#pragma once
// The root of everything a Ref can point at, and the Ref handle itself.

#include <memory>

namespace platform {

class Object;

namespace detail {
/// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness {
    Object* target = nullptr;
};
} // namespace detail

/// Base of game objects and components: gives Refs a way to see that the target is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The liveness record that Refs share (created on first use).
    const std::shared_ptr<detail::Liveness>& liveness() const;

private:
    mutable std::shared_ptr<detail::Liveness> liveness_;
};

/// A handle to an object of the scene tree that reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    /// A handle to the object (or an empty handle for null).
    Ref(T* target) : liveness_(target ? static_cast<const Object*>(target)->liveness() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or null once it has been destroyed.
    T* get() const { return liveness_ && liveness_->target ? static_cast<T*>(liveness_->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// Whether the target still exists.
    explicit operator bool() const { return get() != nullptr; }
    /// Points the handle at nothing.
    void reset() { liveness_.reset(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<detail::Liveness> liveness_;
};

} // namespace platform
