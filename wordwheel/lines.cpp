#include "wordwheel/lines.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "wordwheel/KeyParent.hpp"

namespace wordwheel {
namespace {

// A key's place on the wheel: its layout rectangle's anchored position (its own object's when
// the rectangle is not set).
platform::Vec2 placeOf(const KeyParent& key) {
    const platform::GameObject* rect = key.Rect.get();
    return (rect ? *rect : key.gameObject()).transform().anchoredPosition();
}

} // namespace

void lines::bind(platform::TypeBuilder<lines>& t) {
    t.field("xline", &lines::xline)
        .field("sline", &lines::sline)
        .field("bsl", &lines::bsl)
        .field("Nsl", &lines::Nsl)
        .method("change", &lines::change)
        .method("clear", &lines::clear);
}

// The plain keys reach the board's trail through running(); the board's one trail claims it here.
void lines::awake() { running() = this; }

void lines::change() {
    const std::vector<platform::Ref<KeyParent>>& keys = KeyParent::keys;
    if (keys.empty()) {
        // Nothing selected: nothing to join and no key to start the finger line at.
        clear();
        return;
    }
    const KeyParent* last = keys.back().get();
    if (!last) {
        platform::Log::warning("lines on " + gameObject().name() + ": the last selected key is gone; the trail is left as it is");
        return;
    }
    const platform::Vec2 to = placeOf(*last);
    if (Xline* finger = xline.get()) finger->setPoint(to);
    const std::size_t n = keys.size();
    if (n - 1 < Nsl.size()) {
        returnLast_();
        return;
    }
    if (n < 2) return;
    if (const KeyParent* previous = keys[n - 2].get()) addSegment_(placeOf(*previous), to);
}

void lines::returnLast_() {
    platform::Ref<wordwheel::sline> segment = Nsl.back();
    Nsl.pop_back();
    if (!segment) return;
    segment->gameObject().setActive(false);
    bsl.push_back(segment);
}

void lines::addSegment_(platform::Vec2 from, platform::Vec2 to) {
    wordwheel::sline* segment = getsline();
    if (!segment) return;
    segment->setPosition(from, to);
    Nsl.push_back(segment);
}

wordwheel::sline* lines::getsline() {
    while (!bsl.empty()) {
        wordwheel::sline* idle = bsl.front().get();
        bsl.erase(bsl.begin());
        if (idle) return idle;
    }
    return makesline_();
}

wordwheel::sline* lines::makesline_() {
    if (!sline) {
        platform::Log::warning("lines on " + gameObject().name() + ": no segment template; no segment drawn");
        return nullptr;
    }
    platform::GameObject* made = platform::instantiate(*sline, &gameObject());
    wordwheel::sline* segment = made ? made->getComponent<wordwheel::sline>() : nullptr;
    if (!segment) {
        platform::Log::warning("lines on " + gameObject().name() + ": the segment template has no segment");
        if (made) platform::destroyImmediate(made);
        return nullptr;
    }
    made->transform().setLocalScale({1, 1, 1});
    // Beneath the finger line, which is drawn after its earlier siblings.
    made->setAsFirstSibling();
    return segment;
}

void lines::clear() {
    for (const auto& segment : Nsl) {
        if (!segment) continue;
        segment->gameObject().setActive(false);
        bsl.push_back(segment);
    }
    Nsl.clear();
    if (Xline* finger = xline.get()) finger->gameObject().setActive(false);
}

} // namespace wordwheel
