/*
 * Runs the popup from opening to its closing callback. Enabling readies it for use, and starting
 * fills the price label. A press either pays and tells the board to skip, or marks the coin shop
 * for later, then closes the popup. What follows the close is decided in callback() from two
 * flags, so both must be set before closing begins.
 */
#include "wordwheel/NewSkipLevel.hpp"

#include "core/NewCelue.hpp"
#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Log.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Seams.hpp"

namespace wordwheel {
namespace {

constexpr int kClickSound = 0;
constexpr int kTimedSkipPaid = 2;

} // namespace

void NewSkipLevel::bind(platform::TypeBuilder<NewSkipLevel>& t) {
    t.field("Price", &NewSkipLevel::Price).method("OnSkipBtnClick", &NewSkipLevel::OnSkipBtnClick).method("Close", &NewSkipLevel::Close);
}

void NewSkipLevel::isopen() { core::tanchuang::CreatPopupForName(kTemplate, 0, true); }

void NewSkipLevel::onEnable() {
    nowPopup(this);
    resetClose();
}

void NewSkipLevel::start() {
    core::NewCelue* celue = core::NewCelue::single;
    // The price has to be set up before GetSkipPrice() is read on the next line; without a
    // strategy the label shows 0.
    if (celue) celue->SetSkipPriceAndTime();
    if (platform::Text* price = Price.get()) price->setText(std::to_string(celue ? celue->GetSkipPrice() : 0));
}

void NewSkipLevel::OnSkipBtnClick() {
    if (isClosing()) return;
    seam::playsound(kClickSound);
    const int price = core::NewCelue::single ? core::NewCelue::single->GetSkipPrice() : 0;
    // Also covers a missing strategy, which reads as 0, so the skip can never start for free.
    if (price < 1) {
        platform::Log::warning("NewSkipLevel: no price for the timed skip; it stays off");
        Close();
        return;
    }
    if (core::scjinbi::coin() < price) {
        // Only a note for callback(), so the shop does not open over a popup that is still
        // closing.
        openShop = true;
    } else if (GameScene::payOrShop(price)) {
        skipping_ = true;
        if (GameScene* board = GameScene::single.get()) board->SkipLevel();
        seam::StasticsReporter_SkipLevelStateReport(kTimedSkipPaid);
    }
    beginClose();
    backAction(gameObject(), 0);
}

void NewSkipLevel::Close() {
    // A close already under way ends here, so a repeated press neither sounds nor starts the back
    // action twice.
    if (!beginClose()) return;
    seam::playsound(kClickSound);
    backAction(gameObject(), 0);
}

void NewSkipLevel::callback() {
    if (skipping_) {
        // The dim panel stays as the skip's blocker until the level ends.
        gameObject().setActive(false);
        return;
    }
    core::ShareClass::zhepanlset(false);
    if (openShop) GameScene::openShop();
}

} // namespace wordwheel
