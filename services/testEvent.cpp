#include "services/testEvent.hpp"

#include "core/ShareClass.hpp"

namespace services {

void testEvent::Gaevent(std::string_view text) {
    if (!core::ShareClass::TestMode) return;
    strlist.emplace_back(text);
}

} // namespace services
