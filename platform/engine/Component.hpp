#pragma once
// The behaviour attached to a game object, with the engine's lifecycle hooks.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Value.hpp"

#include <string_view>

namespace platform {

class TypeInfo;

/// A behaviour attached to a game object. The engine calls the hooks in a fixed order:
/// awake (once, when first active in the hierarchy), onEnable (each activation), start (once,
/// before the first update), update and lateUpdate (each frame while enabled and active),
/// onDisable (deactivated, disabled, destroyed or unloaded), onDestroy (once, if it woke).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    /// The object's transform.
    RectTransform& transform() const { return owner_->transform(); }
    /// The component's own enabled flag.
    bool enabled() const { return enabled_; }
    /// Enables or disables the component (onEnable / onDisable when its object is active).
    void setEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }
    /// The registered type of this component.
    const TypeInfo& type() const;

    /// A sibling component of type T, or null.
    template <class T>
    T* getComponent() const { return owner_->getComponent<T>(); }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    /// Stops one routine of this component.
    void stopRoutine(const RoutineHandle& routine);
    /// Stops every routine of this component.
    void stopAllRoutines();

    /// Calls the named method once after a delay in scaled seconds.
    void invoke(std::string_view method, float delay);
    /// Calls the named method after a delay and then every rate seconds.
    void invokeRepeating(std::string_view method, float delay, float rate);
    /// Cancels every delayed call of this component.
    void cancelInvoke();
    /// Cancels the delayed calls of one method.
    void cancelInvoke(std::string_view method);
    /// Whether any delayed call of this component is pending.
    bool isInvoking() const;
    /// Whether a delayed call of the method is pending.
    bool isInvoking(std::string_view method) const;
    /// Calls a registered method by name now; false (and a log line) when there is none.
    bool callMethod(std::string_view method, const Value& argument = {});

protected:
    /// Once, when the object is first active in the hierarchy (even if the component is disabled).
    virtual void awake() {}
    /// Each time the component becomes enabled and active.
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void start() {}
    /// Every frame while enabled and active. Overrides never call this base, which tells the
    /// engine that the type has no update of its own.
    virtual void update();
    /// Every frame after tweens, while enabled and active (overrides never call the base).
    virtual void lateUpdate();
    /// Each time the component stops being enabled and active.
    virtual void onDisable() {}
    /// Once, when the component is destroyed after it woke.
    virtual void onDestroy() {}
    /// The application was paused (true) or resumed (false).
    virtual void onApplicationPause(bool paused) { (void)paused; }
    /// The application lost (false) or gained (true) the focus.
    virtual void onApplicationFocus(bool focused) { (void)focused; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend struct LifecycleLists;
    friend class ObjectBuilder;

    GameObject* owner_ = nullptr;
    mutable const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // onEnable called and onDisable not yet
    bool destroying_ = false;
    // Places in the engine's per-frame lists (-1: not listed).
    int startSlot_ = -1;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
};

} // namespace platform
