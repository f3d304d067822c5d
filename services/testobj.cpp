/*
 * Sets the object's active state from the test flag on waking.
 */
#include "services/testobj.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"

namespace services {

void testobj::awake() { gameObject().setActive(core::ShareClass::TestMode); }

} // namespace services
