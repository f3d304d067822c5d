/*
 * Collects test lines from any thread and passes them to the overlay. Gaevent copies the text and
 * queues it for the main thread, where keep stores it and, once start has built the overlay, shows
 * it as well. Lines stored earlier are shown in one go by start.
 */
#include "services/testEvent.hpp"

#include "services/cheshiEvent.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace services {

void testEvent::Gaevent(std::string_view text) {
    // The lambda owns a copy because the caller's view may be gone by the time it runs.
    platform::Engine::runOnMainThread([line = std::string(text)] { keep(line); });
}

void testEvent::keep(const std::string& text) {
    if (!core::ShareClass::TestMode) return;
    strlist.push_back(text);
    if (single && single->cs) single->cs->setStr(text);
}

void testEvent::bind(platform::TypeBuilder<testEvent>& t) { t.field("prb", &testEvent::prb); }

void testEvent::start() {
    if (!core::ShareClass::TestMode) {
        setEnabled(false);
        return;
    }
    if (!prb) {
        platform::Log::error("testEvent: no overlay template; the test lines are kept but not shown");
        return;
    }
    platform::GameObject* overlay = platform::instantiate(*prb, &gameObject());
    overlay->transform().setLocalScale({1, 1, 1});
    overlay->transform().setAnchoredPosition({0, 0});
    cs = overlay->getComponent<cheshiEvent>();
    if (!cs) {
        platform::Log::error("testEvent: the overlay template has no cheshiEvent; the test lines are not shown");
        return;
    }
    // Set only once the view is found; until then keep stores lines without showing them, and the
    // loop below picks them up.
    single = this;
    std::string joined;
    for (const std::string& line : strlist) joined += (joined.empty() ? "" : "\n") + line;
    cs->setStr(joined);
}

} // namespace services
