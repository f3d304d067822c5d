/*
 * Schedules its object's destruction at start, using the delay held in the bound field.
 */
#include "core/Destroyobj.hpp"

#include "platform/engine/Engine.hpp"

namespace core {

void Destroyobj::bind(platform::TypeBuilder<Destroyobj>& t) { t.field("time", &Destroyobj::time); }

void Destroyobj::start() { platform::destroy(&gameObject(), time); }

} // namespace core
