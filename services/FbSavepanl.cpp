/*
 * Shows a popup in one of four views, picked by the static type, which open sets before it creates
 * the popup because start reads it to fill the texts. The three buttons all go through close,
 * which notes the outcome in backtype and starts the closing animation. When that ends, callback
 * hides everything and acts on the outcome.
 */
#include "services/FbSavepanl.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/formats/Unicode.hpp"

#include <utility>

namespace services {
namespace {

using core::ShareClass;

std::string localised(const std::string& key) { return core::LanguageService::Instance().GetStringByKey(key, key); }

/// The prompt's main button: English players read "Sign in", the others their "Data Save" text.
std::string signInLabel() { return ShareClass::languenow == 0 ? std::string("Sign in") : localised("Data Save"); }

void setText(platform::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

void show(platform::GameObject* group, bool shown) {
    if (group) group->setActive(shown);
}

} // namespace

void FbSavepanl::bind(platform::TypeBuilder<FbSavepanl>& b) {
    b.field("title", &FbSavepanl::title)
        .field("savebtnText", &FbSavepanl::savebtnText)
        .field("SaveContent", &FbSavepanl::SaveContent)
        .field("saveobj", &FbSavepanl::saveobj)
        .field("sinOutobj", &FbSavepanl::sinOutobj)
        .method("Savebtn", &FbSavepanl::Savebtn)
        .method("quitFb", &FbSavepanl::quitFb)
        .method("guanbtn", &FbSavepanl::guanbtn);
}

void FbSavepanl::open(int view) {
    type = view;
    CreatPopupForName(kTemplate, 0, true);
}

void FbSavepanl::start() { popPanl(); }

void FbSavepanl::onEnable() {
    nowPopup(this);
    resetClose();
}

// The sign-out view has an object of its own and needs just a title. The other three views share
// saveobj, so each must set title, body and button, or a text of another view could remain.
void FbSavepanl::popPanl() {
    backtype = kNothing;
    show(sinOutobj.get(), type == kSignOut);
    show(saveobj.get(), type != kSignOut);
    if (type == kSignOut) {
        setText(title.get(), platform::Unicode::toUpper(localised("SaveOut")));
    } else if (type == kPrompt) {
        setText(title.get(), platform::Unicode::toUpper(localised("Data Save")));
        setText(SaveContent.get(), localised("SaveContent"));
        setText(savebtnText.get(), signInLabel());
    } else if (type == kSaved) {
        // The saved view takes the prompt's button label as its title: with languenow 0 it reads
        // "SIGN IN".
        setText(title.get(), platform::Unicode::toUpper(signInLabel()));
        setText(SaveContent.get(), localised("SaveSuccess"));
        setText(savebtnText.get(), localised("OK"));
    } else {
        setText(title.get(), platform::Unicode::toUpper(localised("Fail")));
        setText(SaveContent.get(), localised("FailContent"));
        setText(savebtnText.get(), localised("Connect"));
    }
    if (type == kSaved) ShareClass::fbbtnPosition();
}

// In the saved view backtype is still the kNothing that popPanl set, so confirming a result leads
// to nothing further.
void FbSavepanl::Savebtn() { close(type == kSaved ? backtype : kMainButton); }

void FbSavepanl::quitFb() { close(kSignOutButton); }

void FbSavepanl::guanbtn() { close(kNothing); }

void FbSavepanl::close(int then) {
    // A refused close returns before backtype changes, so a second press cannot replace the
    // outcome of the first.
    if (!beginClose()) return;
    backtype = then;
    if (const auto& click = ShareClass::hooks.playSound) click(0);
    backAction(gameObject(), 0);
}

void FbSavepanl::callback() {
    // Of the three outcomes, only the sign-out button brings a refresh here; the saved view made
    // its own when it opened.
    const bool signedOut = backtype == kSignOutButton;
    gameObject().setActive(false);
    ShareClass::zhepanlset(false);
    if (signedOut) ShareClass::fbbtnPosition();
}

} // namespace services
