#include "wordwheel/suye.hpp"

#include "core/ShareClass.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <limits>

namespace wordwheel {
namespace {

/// Where the leaves per level step up: from level `from` (1-based) on, each earns `leaves`, and
/// the total is leaves * F - `less`.
struct LeafBand {
    int from;
    int leaves;
    long long less;
};

constexpr std::array<LeafBand, 6> kBands{{{1, 2, 0}, {11, 3, 10}, {36, 4, 45}, {196, 6, 435}, {436, 8, 1305}, {956, 10, 3215}}};

/// A stage number inside 1..19 (0, before any refresh, reads as the first stage).
int knownStage(int stage) { return std::clamp(stage, 1, suye::kStages); }

} // namespace

void suye::bind(platform::TypeBuilder<suye>& t) { t.field("suyenum", &suye::suyenum); }

// ---- leaves and stages ----

int suye::leavesFor(int finished) {
    if (finished <= 0) return 0;
    const LeafBand* band = &kBands.front();
    for (const LeafBand& b : kBands)
        if (finished >= b.from) band = &b;
    // A damaged count near the int maximum would overflow the total: it stops at the maximum.
    const long long total = (long long)band->leaves * finished - band->less;
    return int(std::min<long long>(total, std::numeric_limits<int>::max()));
}

int suye::leavesOf(int level) {
    const LeafBand* band = &kBands.front();
    for (const LeafBand& b : kBands)
        if (level + 1 >= b.from) band = &b;
    return band->leaves;
}

int suye::stageOf(int leaves) {
    int stage = 1;
    for (int g = 1; g <= kStages; ++g)
        if (levelnum[std::size_t(g - 1)] <= leaves) stage = g;
    return stage;
}

std::string suye::pictureName(int stage) {
    stage = knownStage(stage);
    return (stage < 10 ? "shu0" : "shu") + std::to_string(stage);
}

platform::SpriteRef suye::stageSprite(int stage) {
    const auto found = ssoDic.find(pictureName(stage));
    return found == ssoDic.end() ? nullptr : found->second;
}

int suye::getTreeNum() { return leavesFor(platform::Prefs::getInt(core::ShareClass::FINISHNUM())); }

int suye::Grow() { return stageOf(num); }

void suye::Refresh() {
    num = getTreeNum();
    Grownum = Grow();
    if (suye* tree = single.get()) tree->showNum();
}

bool suye::Growchange() {
    const int stage = Grow();
    if (stage == Grownum) return false;
    Grownum = stage;
    return true;
}

bool suye::levelFinished() {
    // The total of the last refresh may be from before this level (a refresh comes only with the
    // first tree of a run, a language change or a cloud restore): the stored count says it all.
    const int finished = platform::Prefs::getInt(core::ShareClass::FINISHNUM());
    const bool grew = stageOf(leavesFor(finished - 1)) != stageOf(leavesFor(finished));
    num = leavesFor(finished);
    Grownum = Grow();
    if (suye* tree = single.get()) tree->showNum();
    return grew;
}

platform::SpriteRef suye::Growsprite() { return stageSprite(Grownum); }

int suye::lznum() {
    const int g = knownStage(Grownum);
    return g == kStages ? kLastStageSize : levelnum[std::size_t(g)] - levelnum[std::size_t(g - 1)];
}

int suye::lnum() {
    const int g = knownStage(Grownum);
    return g == kStages ? kLastStageSize : num - levelnum[std::size_t(g - 1)];
}

int suye::nextlznum() {
    const int g = knownStage(Grownum);
    return g < kStages - 1 ? levelnum[std::size_t(g + 1)] - levelnum[std::size_t(g)] : 0;
}

// ---- the component ----

void suye::awake() {
    single = this;
    if (ssoDic.empty()) loadPictures_();
    if (Grownum == 0) Refresh();
    core::ShareClass::changeEvent.add(this, [this] {
        Refresh();
        showNum();
    });
}

void suye::onEnable() { showNum(); }

void suye::onDestroy() {
    core::ShareClass::changeEvent.remove(this);
    if (single.get() == this) single = nullptr;
}

void suye::showNum() {
    if (platform::Text* label = suyenum.get()) label->setText(std::to_string(num));
}

void suye::loadPictures_() {
    // The list asset itself is let go once its sprites are mapped by name.
    std::optional<core::SpriteListAsset> list = core::SpriteListAsset::load(kPictureList);
    if (!list) return;
    list->Init();
    ssoDic = std::move(list->nameSpriteDir);
}

} // namespace wordwheel
