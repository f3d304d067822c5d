#include "wordwheel/WordWheelModule.hpp"

#include "core/CelueSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/ShellSeams.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/valueKeyarry.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel {

void installWordWheelHooks() {
    core::celueSeams().ReadPuzzle_init = [] { ReadPuzzle::init(); };
    auto& front = wordwheel_front::FrontSeams::get();
    front.ReadChapter_Langue = [](int language) {
        const bool known = language >= 0 && language < core::ShareClass::kLanguageCount;
        return known ? ReadChapter::Langue[std::size_t(language)] : std::string();
    };
    front.ReadChapter_sr = [](std::optional<std::string> text) { ReadChapter::sr = std::move(text); };
    core::shellSeams().GameMatch_canvasSize = [](platform::Vec2 size) { GameMatch::canvasSize = size; };
}

void registerWordWheelTypes() {
    platform::registerType<ValueParent, core::buttonevent>("ValueParent");
    platform::registerType<valueKeyarry>("valueKeyarry");
    platform::registerType<GameMatch>("GameMatch");
}

} // namespace wordwheel
