#include "wordwheel/valueKeyarry.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ValueParent.hpp"

#include <algorithm>

namespace wordwheel {
namespace {

// Pieces destroyed with their parent while pooled are dropped instead of handed out.
template <class T>
T* popFirst(std::vector<platform::Ref<T>>& pool) {
    std::erase_if(pool, [](const platform::Ref<T>& pooled) { return !pooled; });
    if (pool.empty()) return nullptr;
    T* piece = pool.front().get();
    pool.erase(pool.begin());
    return piece;
}

template <class T>
bool holds(const std::vector<platform::Ref<T>>& pool, const T* piece) {
    return std::any_of(pool.begin(), pool.end(), [piece](const platform::Ref<T>& held) { return held.get() == piece; });
}

// A new piece from a template under a parent, at the parent's origin; null (logged) when the
// template is missing or lacks the piece's component.
template <class T>
T* makePiece(const platform::TemplateRef& source, platform::GameObject& parent, const std::string& owner, const char* what) {
    if (!source) {
        platform::Log::warning("valueKeyarry on " + owner + ": no " + what + " template; no " + what + " made");
        return nullptr;
    }
    platform::GameObject* made = platform::instantiate(*source, &parent);
    T* piece = made ? made->getComponent<T>() : nullptr;
    if (!piece) {
        platform::Log::warning("valueKeyarry on " + owner + ": the " + what + " template has no " + what);
        if (made) platform::destroyImmediate(made);
        return nullptr;
    }
    made->transform().setLocalPosition({0, 0, 0});
    return piece;
}

} // namespace

void valueKeyarry::bind(platform::TypeBuilder<valueKeyarry>& t) {
    t.field("valuePanl", &valueKeyarry::valuePanl)
        .field("keyPanl", &valueKeyarry::keyPanl)
        .field("Keybtn", &valueKeyarry::Keybtn)
        .field("Valuebtn", &valueKeyarry::Valuebtn);
}

void valueKeyarry::awake() { single = this; }

KeyParent* valueKeyarry::Getkbtn() {
    if (KeyParent* key = popFirst(keylist)) {
        key->keySetForbuy(false);
        return key;
    }
    return makeKey_();
}

KeyParent* valueKeyarry::makeKey_() {
    platform::GameObject* parent = keyPanl.get();
    KeyParent* key = makePiece<KeyParent>(Keybtn, parent ? *parent : gameObject(), gameObject().name(), "key");
    if (key) key->transform().setLocalScale({1, 1, 1});
    return key;
}

void valueKeyarry::clearK(KeyParent* k) {
    if (!k || holds(keylist, k)) return;
    k->hasvalue = false;
    // A key pooled mid-flight would otherwise stay unselectable in the next level.
    k->shuffleflag = false;
    k->gameObject().setActive(false);
    k->transform().setLocalEulerAngles({0, 0, 0});
    keylist.emplace_back(k);
}

ValueParent* valueKeyarry::Getvbtn() {
    ValueParent* cell = popFirst(Valuelist);
    if (cell) cell->gameObject().setActive(true);
    else cell = makeCell_();
    if (cell) cell->transform().setLocalScale({0, 0, 0});
    return cell;
}

ValueParent* valueKeyarry::makeCell_() {
    platform::GameObject* parent = valuePanl.get();
    return makePiece<ValueParent>(Valuebtn, parent ? *parent : gameObject(), gameObject().name(), "cell");
}

void valueKeyarry::clearV(ValueParent* v) {
    if (!v || holds(Valuelist, v)) return;
    // A reveal or pop still growing the cell would otherwise show it early in its next level.
    platform::Tweens::kill(&v->gameObject());
    v->gameObject().setActive(false);
    if (platform::GameObject* star = v->xingpanl.get()) star->setActive(false);
    v->setValue("", 0);
    Valuelist.emplace_back(v);
}

} // namespace wordwheel
