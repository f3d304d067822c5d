#pragma once
// The test-mode event log: every test line of the process, and the component that shows them in
// its overlay (cheshiEvent) while test mode is on. Lines written on another thread join the log
// in the next frame, on the main thread.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace services {

class cheshiEvent;
class testEvent;

/// The test-mode event log's statics, in one resettable block.
struct testEventStatics {
    std::vector<std::string> strlist;
    platform::Ref<testEvent> single;
};

/// The test-mode event log and its overlay's owner. Main thread, except Gaevent.
class testEvent : public platform::Component {
    static testEventStatics& state() { return platform::staticState<testEventStatics>(); }

public:
    /// Every test line of the process (test mode only).
    static inline std::vector<std::string>& strlist = state().strlist;
    /// The owner of the live overlay (empty while none is).
    static inline platform::Ref<testEvent>& single = state().single;

    /// The overlay's template (scene setting).
    platform::TemplateRef prb;
    /// The live overlay's view.
    platform::Ref<cheshiEvent> cs;

    /// Appends a test line and shows it in the live overlay; nothing while test mode is off. Any thread.
    static void Gaevent(std::string_view text);

    /// Registers the overlay's template field.
    static void bind(platform::TypeBuilder<testEvent>& t);

protected:
    /// Off outside test mode; in test mode builds the overlay and shows every line so far.
    void start() override;

private:
    static void keep(const std::string& text);
};

} // namespace services
