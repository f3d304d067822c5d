#include "services/ModeTest.hpp"

#include "core/VersionNumber.hpp"
#include "platform/engine/Log.hpp"
#include "platform/store/Prefs.hpp"
#include "services/FlurryMsg.hpp"
#include "services/TestFlurry.hpp"

namespace services {
namespace {

using core::VersionNumber;
using platform::Prefs;

/// Whether the first start was of a version that shows both entrances; an absent or unreadable
/// start version leaves the decision to the group.
bool installedRecently() {
    const auto version = VersionNumber::parse(Prefs::getString(FlurryMsg::kStartVersionKey));
    return version && version->value() - ModeTest::kBothFromVersion > -0.01;
}

void setShown(const platform::Ref<platform::GameObject>& entrance, bool shown) {
    if (platform::GameObject* object = entrance.get()) object->setActive(shown);
}

} // namespace

void ModeTest::bind(platform::TypeBuilder<ModeTest>& t) {
    t.field("wordfine", &ModeTest::wordfine).field("wordtoemoji", &ModeTest::wordtoemoji);
}

void ModeTest::awake() {
    if (installedRecently()) return show(true, true);
    if (!Prefs::hasKey(TestFlurry::kGameModeIdKey)) return show(true, false);
    const int group = Prefs::getInt(TestFlurry::kGameModeIdKey);
    platform::Log::error("GameModeID : " + std::to_string(group));
    show(group == 1 || group == 2, group == 2 || group == 3);
}

void ModeTest::show(bool letterWheel, bool wordToEmoji) {
    setShown(wordfine, letterWheel);
    setShown(wordtoemoji, wordToEmoji);
}

} // namespace services
