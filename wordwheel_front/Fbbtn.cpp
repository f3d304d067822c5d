/*
 * The handler captures `this` and is registered under the component's address, so onDestroy must
 * remove it with that same key, or a later refresh would call into a destroyed button.
 */
#include "wordwheel_front/Fbbtn.hpp"

#include "core/ShareClass.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

void Fbbtn::start() {
    if (platform::GameObject* rect = spe.get()) p = rect->transform().anchoredPosition();
    core::ShareClass::FbbtnEvent.add(this, [this] { ShareClass_FbbtnEvent(); });
}

void Fbbtn::onDestroy() { core::ShareClass::FbbtnEvent.remove(this); }

void Fbbtn::fbbtn() {
    seam::PlaySound_playsound(0);
    seam::FbSavepanl_open(0);
}

void Fbbtn::bind(platform::TypeBuilder<Fbbtn>& b) { b.field("spe", &Fbbtn::spe).method("fbbtn", &Fbbtn::fbbtn); }

} // namespace wordwheel_front
