#pragma once
// The start-up services the splash wakes live for the whole process: the first copy persists
// across scene loads, and a copy that wakes later (the splash opened again) gives way to it.

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"

namespace services {

/// Keeps one copy of a process-long component. Main thread only.
class FirstCopy {
public:
    FirstCopy() = delete;

    /// Makes `self` the kept copy and moves its object to the persistent scene; when another copy
    /// is kept already, destroys the object of `self` instead and answers false.
    template <class T>
    static bool keep(T& self, platform::Ref<T>& kept) {
        if (kept && kept.get() != &self) {
            platform::destroy(&self.gameObject());
            return false;
        }
        kept = &self;
        platform::dontDestroyOnLoad(&self.gameObject());
        return true;
    }
};

} // namespace services
