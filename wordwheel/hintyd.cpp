/*
 * Opens a guide over the board, lifts the answer cells and one button onto it, and gives them back
 * on closing. yd stores the type before creating the popup because start reads it to choose the
 * button, text and price label. close undoes the lifts, the tag's move and the hidden price, and
 * is reached from the back key, a missing button and onDisable.
 */
#include "wordwheel/hintyd.hpp"

#include "core/LanguageService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/tween/Tweens.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/valueKeyarry.hpp"

namespace wordwheel {
namespace {


void show(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* o = object.get()) o->setActive(on);
}

} // namespace

void hintyd::bind(platform::TypeBuilder<hintyd>& b) {
    b.field("shou", &hintyd::shou).field("freeobj", &hintyd::freeobj).field("contentobj", &hintyd::contentobj).field("Multext", &hintyd::Multext);
}

void hintyd::yd(int guideType) {
    type = guideType;
    core::tanchuang::CreatPopupForName(GameScene::kHintGuide, 0, false);
}

bool hintyd::current(int guideType) {
    // type keeps its value after a guide closes, so it is not enough alone; the current popup must
    // also bear the guide's name.
    return type == guideType && core::tanchuang::nowPopup() && core::tanchuang::tcName() == GameScene::kHintGuide;
}

void hintyd::onEnable() { nowPopup(this); }

void hintyd::start() {
    Mulhint* reveal = Mulhint::single.get();
    // A found button also proves that reveal is set, which the later uses of reveal rely on.
    platform::GameObject* button = reveal ? (type == kLetterHintGuide ? reveal->mulhintTran.get() : reveal->hintTran.get()) : nullptr;
    if (!button) {
        platform::Log::warning("hintyd: no button for guide " + std::to_string(type) + "; the guide closes");
        close();
        return;
    }
    const valueKeyarry* pool = valueKeyarry::single.get();
    lift_.lift(pool ? pool->valuePanl.get() : nullptr, gameObject(), type == kLetterHintGuide);
    for (std::size_t i = 0; i < contentobj.size(); ++i) show(contentobj[i], int(i) == type);
    if (type == kLetterHintGuide) {
        if (platform::Text* text = Multext.get())
            text->setText(platform::TextFormat::format(core::LanguageService::Instance().GetStringByKey("MulhintydContent", "{0}"),
                                                       reveal->seletkey));
    } else {
        platform::Prefs::setInt(GameScene::kHintGuide, 1);
    }
    lift_.lift(button, gameObject(), false);
    platform::Text* label = type == kLetterHintGuide ? reveal->coinText.get() : reveal->hinttext.get();
    if (label && label->gameObject().activeSelf()) {
        // Remembered only when it was visible, so close does not reveal a label that was already
        // hidden.
        price_ = &label->gameObject();
        label->gameObject().setActive(false);
    }
    if (platform::GameObject* tag = freeobj.get()) {
        tag->setParent(button);
        tag->transform().setLocalPosition({0, 0, 0});
    }
    if (platform::GameObject* hand = shou.get()) Saction = GuideLift::pointAt(*hand, *button);
}

void hintyd::close() {
    // onDisable can enter close again, so the flag is set before any work; nothing resets it, so
    // an instance closes once.
    if (std::exchange(closed_, true)) return;
    if (Saction) Saction->kill();
    Saction.reset();
    // The tag returns to the guide, otherwise it would stay on the board's button afterwards.
    if (platform::GameObject* tag = freeobj.get()) tag->setParent(&gameObject());
    lift_.restore();
    show(price_, true);
    core::ShareClass::zhepanlset(false);
}

void hintyd::onDisable() {
    // Hidden with the dim panel by someone else: the board's pieces must not go with the guide.
    close();
    tanchuang::onDisable();
}

} // namespace wordwheel
