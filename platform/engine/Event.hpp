#pragma once
// The static multicast event: handlers keyed by owner, raised on any thread.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

/// A multicast event. Adding, removing and raising are safe from any thread; a handler
/// whose removal has returned is never called again; raising without handlers does nothing.
template <class... Args>
class Event {
public:
    /// What a listener supplies.
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    /// Takes over the other event's handlers (used when static state is reset).
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            SlotList taken;
            {
                std::lock_guard lock(other.listMutex_);
                taken = std::move(other.slots_);
            }
            std::lock_guard lock(listMutex_);
            slots_ = std::move(taken);
        }
        return *this;
    }
    Event(Event&& other) noexcept { *this = std::move(other); }

    /// Adds a handler under an owner key (usually the listening component).
    void add(const void* owner, Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->owner = owner;
        slot->handler = std::move(handler);
        std::lock_guard lock(listMutex_);
        auto next = std::make_shared<std::vector<SlotPtr>>(slots_ ? *slots_ : std::vector<SlotPtr>{});
        next->push_back(std::move(slot));
        slots_ = std::move(next);
    }

    /// Removes every handler of the owner; returns once none of them is running on another thread.
    void remove(const void* owner) {
        std::vector<SlotPtr> removed;
        {
            std::lock_guard lock(listMutex_);
            if (!slots_) return;
            auto next = std::make_shared<std::vector<SlotPtr>>();
            for (const auto& slot : *slots_) (slot->owner == owner ? removed : *next).push_back(slot);
            if (removed.empty()) return;
            slots_ = next->empty() ? nullptr : std::move(next);
        }
        for (const auto& slot : removed) {
            std::lock_guard callLock(slot->callMutex);
            slot->removed = true;
        }
    }

    /// Calls every handler present when the raise began, in the order they were added.
    void raise(Args... args) const {
        SlotList snapshot;
        {
            std::lock_guard lock(listMutex_);
            snapshot = slots_;
        }
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            std::lock_guard callLock(slot->callMutex);
            if (!slot->removed) slot->handler(args...);
        }
    }

    /// Whether no handler is added.
    bool empty() const {
        std::lock_guard lock(listMutex_);
        return !slots_;
    }

    /// Number of handlers added.
    std::size_t size() const {
        std::lock_guard lock(listMutex_);
        return slots_ ? slots_->size() : 0;
    }

private:
    struct Slot {
        const void* owner = nullptr;
        Handler handler;
        // Held while the handler runs, so that a removal waits for a call in flight on another
        // thread; recursive, so that a handler may remove itself or raise again.
        std::recursive_mutex callMutex;
        bool removed = false;
    };
    using SlotPtr = std::shared_ptr<Slot>;
    using SlotList = std::shared_ptr<const std::vector<SlotPtr>>;

    mutable std::mutex listMutex_;
    SlotList slots_;
};

} // namespace platform
