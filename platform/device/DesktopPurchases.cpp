/*
 * Decides a simulated purchase and hands the outcome to the reporter. startPurchase tries its
 * routes in a fixed order: a malformed identifier fails, a scripted answer decides, a run without
 * video cancels, and otherwise a modal sheet is queued on the engine. Each route ends in one
 * report call, with true only for a purchase that was confirmed.
 */
#include "platform/device/DesktopPurchases.hpp"

#include "platform/assets/Settings.hpp"
#include "platform/device/JsonLines.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

#include <SDL.h>

namespace platform {
namespace {

constexpr int kCancelButton = 0;
constexpr int kBuyButton = 1;

std::optional<bool> showMessageBox(const std::string& productId) {
    // Escape is bound to Cancel and Return to Buy, and the ids given here are what SDL writes into
    // pressed.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelButton, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kBuyButton, "Buy"},
    };
    // SDL gets only a pointer to this text, so the string has to live until the box has closed.
    const std::string message = "Buy " + productId + "?\n\nThis is the desktop store: nothing is charged.";
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 SDL_GetKeyboardFocus(),
                                 "Store",
                                 message.c_str(),
                                 SDL_arraysize(buttons),
                                 buttons,
                                 nullptr};
    // -1 matches neither button id, so it can't be mistaken for a purchase.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Log::error(std::string("store sheet could not be shown: ") + SDL_GetError());
        // nullopt keeps "could not ask" apart from a cancel; startPurchase reports both as not
        // bought.
        return std::nullopt;
    }
    return pressed == kBuyButton; // closing the box without a button is a cancel
}

// The scripted answer: "buy" or "cancel", or nullopt when the setting is absent or unusable.
std::optional<bool> scriptedAnswer() {
    const std::string answer = Settings::getString("device.purchaseAnswer", "");
    if (answer == "buy") return true;
    if (answer == "cancel") return false;
    if (!answer.empty())
        Log::warning("setting \"device.purchaseAnswer\" ignored: " + JsonLines::quote(answer) +
                     " is neither \"buy\" nor \"cancel\"");
    return std::nullopt;
}

} // namespace

// An empty function tests false and is replaced by the SDL box, so sheet_ can be called without a
// check.
DesktopPurchases::DesktopPurchases(StoreSheet sheet) : sheet_(sheet ? std::move(sheet) : StoreSheet(showMessageBox)) {}

void DesktopPurchases::startPurchase(std::string_view productId) {
    // The view may not outlive this call, while the queued sheet needs the identifier later, hence
    // an owned copy.
    std::string product(productId);
    if (!isProductId(product)) {
        Log::warning("purchase refused: " + JsonLines::quote(product) + " is not a product identifier");
        report(std::move(product), false);
        return;
    }
    const std::optional<bool> scripted = scriptedAnswer();
    // The script wins even when a window exists, which lets a run go through without anyone
    // pressing a button. With neither script nor video, scripted is empty and value_or(false)
    // makes it a cancel.
    if (scripted || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        const bool bought = scripted.value_or(false);
        Log::info("desktop store " + std::string(bought ? "bought " : "cancelled ") + product +
                  (scripted ? " (device.purchaseAnswer)" : " (no window: cancelled)"));
        // The move comes last because the log line above still reads product.
        report(std::move(product), bought);
        return;
    }
    Log::info("desktop store asks about " + product);
    // The sheet is modal: show it from the next frame's main-thread step, so that this call returns at once.
    Engine::post([sheet = sheet_, report = reporter(), product] {
        // This runs after startPurchase has returned. The closure owns copies of the sheet, the
        // reporter and the identifier and does not hold this, so it still works if the purchases
        // object has been replaced meanwhile.
        const std::optional<bool> answer = sheet(product);
        Log::info("desktop store " + std::string(answer.value_or(false) ? "bought " : "cancelled ") + product);
        report(product, answer.value_or(false));
    });
}

} // namespace platform
