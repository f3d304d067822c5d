/*
 * Opens popups as children of the shared dim panel, records them and animates their scale. Both
 * openers end in openUnder; the one by name also pushes onto tcNamelist, which blocks a second
 * opening of that name. Closing runs through backAction to the virtual callback, while the
 * bookkeeping waits for onDisable, which takes the popup off nowList and, with clearflag set, pops
 * a name and destroys the object.
 */
#include "core/tanchuang.hpp"

#include "core/PreLoading.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>

namespace core {

// onDisable reaches DelayDestroy through invoke by this exact text, so the two strings must stay
// equal.
void tanchuang::bind(platform::TypeBuilder<tanchuang>& t) {
    t.field("clearflag", &tanchuang::clearflag).method("DelayDestroy", &tanchuang::DelayDestroy);
}

void tanchuang::CreatPopupForName(const std::string& name, float delay, bool appear) {
    platform::Log::info("tanchuang: open \"" + name + "\"");
    if (std::find(tcNamelist.begin(), tcNamelist.end(), name) != tcNamelist.end()) return;
    // The template and the dim panel are checked before the name is pushed: a name left on the
    // stack without its popup could never be opened again.
    platform::TemplateRef source = PreLoading::instance()->gettranForname(name);
    if (!source) {
        platform::Log::warning("tanchuang: no popup template for \"" + name + "\"; nothing opens");
        return;
    }
    platform::GameObject* panel = ShareClass::zhepanl();
    if (!panel) {
        platform::Log::warning("tanchuang: no dim panel for popup \"" + name + "\"; nothing opens");
        return;
    }
    // Pushed before openUnder, so code that runs while the popup is created already finds its name
    // on top.
    tcName(name);
    openUnder(*panel, *source, delay, appear);
}

// Nothing checks for duplicates here: each call with a valid template and panel creates another
// popup.
platform::GameObject* tanchuang::CreatPopupForName(const platform::TemplateRef& source, float delay, bool appear) {
    if (!source) {
        platform::Log::warning("tanchuang: no popup template given; nothing opens");
        return nullptr;
    }
    platform::GameObject* panel = ShareClass::zhepanl();
    if (!panel) {
        platform::Log::warning("tanchuang: no dim panel for popup \"" + source->name() + "\"; nothing opens");
        return nullptr;
    }
    return openUnder(*panel, *source, delay, appear);
}

platform::GameObject* tanchuang::openUnder(platform::GameObject& panel, const platform::Template& source, float delay,
                                           bool appear) {
    platform::Log::info("tanchuang: template \"" + source.name() + "\"");
    ShareClass::zhepanlset(true);
    platform::GameObject* popup = platform::instantiate(source, &panel);
    popup->transform().setLocalPosition({0, 0, 0});
    if (appear) {
        popup->transform().setLocalScale({0, 0, 0});
        appearAction(*popup, delay);
    } else {
        // Only x and y are forced to 1; a template scale of (0, 0, 2) becomes (1, 1, 2).
        const platform::Vec3 scale = popup->transform().localScale();
        popup->transform().setLocalScale({1, 1, scale.z});
        popup->setActive(true);
    }
    return popup;
}

// True does not promise that nowPopup() is non-null, since a name alone is enough.
bool tanchuang::ishaveNowPopup() { return !nowList.empty() || !tcNamelist.empty(); }

std::optional<std::string> tanchuang::tcName() {
    if (tcNamelist.empty()) return std::nullopt;
    return tcNamelist.back();
}

void tanchuang::tcName(const std::optional<std::string>& name) {
    if (name) {
        tcNamelist.push_back(*name);
    } else if (!tcNamelist.empty()) {
        // Popping an empty vector is undefined, and onDisable also pops for popups opened without
        // a name.
        tcNamelist.pop_back();
    }
}

tanchuang* tanchuang::nowPopup() { return nowList.empty() ? nullptr : nowList.back().get(); }

void tanchuang::nowPopup(tanchuang* popup) { nowList.emplace_back(popup); }

bool tanchuang::routeBackKey() {
    // Names can outlive their popups (out-of-order closes); with no popup to close, the screen acts.
    tanchuang* current = nowPopup();
    if (!current) return false;
    // The key counts as handled even when tyback does nothing, so a popup without an override
    // still keeps it from the screen.
    current->tyback();
    return true;
}

void tanchuang::appearAction(platform::GameObject& target, float delay) {
    // Zero at once, or the target would show at its old size until the delay ends. With no delay
    // it reaches 1.085 at 0.2 s, 0.9925 at 0.45 s and 1 at 0.65 s.
    target.transform().setLocalScale({0, 0, 0});
    platform::Ref<platform::GameObject> held(&target);
    platform::Tweens::scale(target, 1.085f, 0.2f)->setDelay(delay).onComplete([held] {
        if (platform::GameObject* first = held.get()) {
            platform::Tweens::scale(*first, 0.9925f, 0.25f)->onComplete([held] {
                if (platform::GameObject* second = held.get()) platform::Tweens::scale(*second, 1.0f, 0.2f);
            });
        }
    });
}

void tanchuang::closeAction(platform::GameObject& target, float delay, std::function<void()> then) {
    platform::Ref<platform::GameObject> held(&target);
    platform::Tweens::scale(target, 0.0f, kCloseSeconds)->setDelay(delay).onComplete([held, then = std::move(then)] {
        if (held && then) then();
    });
}

void tanchuang::backAction(platform::GameObject& target, float delay) {
    // closeAction guards only the target, which may be another object, so the popup needs its own
    // Ref.
    platform::Ref<tanchuang> self(this);
    closeAction(target, delay, [self] {
        if (tanchuang* popup = self.get()) popup->callback();
    });
}

void tanchuang::onDisable() {
    // Searches the whole list because popups may close out of order.
    const auto mine = std::find_if(nowList.begin(), nowList.end(), [this](const auto& p) { return p.get() == this; });
    if (mine != nowList.end()) nowList.erase(mine);
    if (!clearflag) return;
    // Must read the top name before the pop below. With "finishpanl" on top, the object stays for
    // 1.25 s while its name leaves at once, so that name can be opened again meanwhile.
    if (tcName() == kFinishName) {
        invoke("DelayDestroy", kFinishDestroyDelay);
    } else {
        platform::destroy(&gameObject());
    }
    tcName(std::nullopt);
}

void tanchuang::DelayDestroy() { platform::destroy(&gameObject()); }

} // namespace core
