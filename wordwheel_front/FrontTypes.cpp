#include "wordwheel_front/FrontTypes.hpp"

#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel_front/CrossGame.hpp"
#include "wordwheel_front/DailyGame.hpp"
#include "wordwheel_front/Fbbtn.hpp"
#include "wordwheel_front/Theme_start.hpp"
#include "wordwheel_front/theme_Setting.hpp"

namespace wordwheel_front {

void registerFrontTypes() {
    platform::registerType<Theme_start>("Theme_start");
    platform::registerType<theme_Setting>("theme_Setting");
    platform::registerType<Fbbtn>("Fbbtn");
    platform::registerType<CrossGame>("CrossGame");
    platform::registerType<DailyGame>("DailyGame");
}

} // namespace wordwheel_front
