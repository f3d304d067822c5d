/*
 * Hands most of a component's work to the engine's shared services, with the component itself as
 * the key: enabling goes to Lifecycle, routines to RoutineScheduler, and calls by name to
 * DelayedCalls. Those calls come back through callMethod, which DelayedCalls::run uses once a call
 * is due.
 */
#include "platform/engine/Component.hpp"

#include "platform/engine/DelayedCalls.hpp"
#include "platform/engine/Lifecycle.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RoutineScheduler.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace platform {

Component::~Component() = default;

void Component::setEnabled(bool enabled) { Lifecycle::setEnabled(*this, enabled); }

const TypeInfo& Component::type() const {
    // GameObject::addComponent sets type_ before attaching. A component still without one here is
    // taken as plain Component, and that answer is kept for later calls.
    if (!type_) type_ = &TypeRegistry::instance().of<Component>();
    return *type_;
}

RoutineHandle Component::startRoutine(Routine routine) {
    // release() hands the coroutine over, so the refusal below has to destroy it.
    Routine::Handle coroutine = routine.release();
    if (!coroutine) return {};
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
        Log::warning("startRoutine: \"" + (owner_ ? owner_->name() : std::string("?")) +
                     "\" is inactive, the routine does not run");
        coroutine.destroy();
        return {};
    }
    return RoutineScheduler::start(*this, coroutine);
}

void Component::stopRoutine(const RoutineHandle& routine) { RoutineScheduler::stop(routine); }

void Component::stopAllRoutines() { RoutineScheduler::stopAll(*this); }

// The name is not looked up until the call is due, so an unknown one is accepted here and logged
// then.
void Component::invoke(std::string_view method, float delay) {
    DelayedCalls::add(*this, std::string(method), delay, 0);
}

void Component::invokeRepeating(std::string_view method, float delay, float rate) {
    DelayedCalls::add(*this, std::string(method), delay, rate);
}

void Component::cancelInvoke() { DelayedCalls::cancel(*this); }

void Component::cancelInvoke(std::string_view method) {
    // DelayedCalls takes an empty name to mean every method, so it must not get through.
    if (!method.empty()) DelayedCalls::cancel(*this, method);
}

bool Component::isInvoking() const { return DelayedCalls::pending(*this); }

bool Component::isInvoking(std::string_view method) const {
    return !method.empty() && DelayedCalls::pending(*this, method);
}

bool Component::callMethod(std::string_view method, const Value& argument) {
    const MethodInfo* info = type().findMethod(method);
    if (!info) {
        Log::error("no method \"" + std::string(method) + "\" on " + type().name() + " of \"" +
                   (owner_ ? owner_->path() : std::string()) + "\"");
        return false;
    }
    info->call(*this, argument);
    return true;
}

} // namespace platform
