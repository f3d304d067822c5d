/*
 * Fetches a native ad's choices picture, checks it and only then makes the badge visible; a tap
 * opens the badge's link. awake hides the badge, and LoadAdChoicesImage checks the address and
 * starts the download routine, which shows the badge as its last step, so an early exit leaves the
 * visibility as it was. Both addresses must pass isWebAddress before they are used. imageUrl has
 * to be set before LoadAdChoicesImage is called, linkURL before a tap.
 */
#include "services/AdChoices.hpp"

#include "platform/device/Device.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/WebRequest.hpp"
#include "platform/ui/Sprite.hpp"
#include "platform/ui/TextureFactory.hpp"

#include <algorithm>
#include <cctype>

namespace services {
namespace {

using platform::Log;

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length is tested first, because std::equal would read past a text shorter than the
    // prefix.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

void AdChoices::bind(platform::TypeBuilder<AdChoices>& t) {
    t.field("image", &AdChoices::image)
        .field("text", &AdChoices::text)
        .field("canvasGroup", &AdChoices::canvasGroup)
        .field("imageUrl", &AdChoices::imageUrl)
        .field("linkURL", &AdChoices::linkURL)
        .method("LoadAdChoicesImage", &AdChoices::LoadAdChoicesImage)
        .method("AdChoicesTapped", &AdChoices::AdChoicesTapped);
}

bool AdChoices::isWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!startsWithIgnoringCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 127; });
        return printable && !rest.empty() && rest.front() != '/';
    }
    return false;
}

void AdChoices::awake() { show(false); }

void AdChoices::show(bool visible) {
    if (!canvasGroup) return;
    // Alpha alone would leave an invisible badge that still takes taps, so all three settings
    // change together.
    canvasGroup->setAlpha(visible ? 1.0f : 0.0f);
    canvasGroup->setInteractable(visible);
    canvasGroup->setBlocksRaycasts(visible);
}

void AdChoices::LoadAdChoicesImage() {
    if (!isWebAddress(imageUrl)) {
        Log::warning("native ad: the choices picture's address is not http(s); it is not loaded");
        return;
    }
    // The routine gets its own copy, so a later change of imageUrl does not touch a running
    // download.
    std::string url = imageUrl;
    startRoutine(download(std::move(url)));
}

platform::Routine AdChoices::download(std::string url) {
    auto request = platform::WebRequest::get(url, kDownloadSeconds);
    while (!request->isDone()) co_await platform::nextFrame();
    if (!request->succeeded()) {
        Log::warning("native ad: the choices picture did not arrive: " + request->error());
        co_return;
    }
    const auto& bytes = request->body();
    // Exactly 262144 bytes still pass; one more is refused before any decoding.
    if (bytes.size() > kMaxImageBytes) {
        Log::warning("native ad: the choices picture is larger than " + std::to_string(kMaxImageBytes) + " bytes; it is not shown");
        co_return;
    }
    // The texture factory reads the picture's announced size before it decodes anything.
    auto texture = platform::TextureFactory::current().fromEncoded(bytes, "native ad choices picture");
    if (!texture || texture->width() > kMaxImageSide || texture->height() > kMaxImageSide) {
        Log::warning("native ad: the choices picture is not a picture of at most 512 pixels a side; it is not shown");
        co_return;
    }
    if (!image) co_return;
    image->setSprite(platform::Sprite::fromTexture(std::move(texture), "adchoices"));
    image->transform().setPivot({0.5f, 0.5f});
    show(true);
}

void AdChoices::AdChoicesTapped() {
    if (!isWebAddress(linkURL)) {
        Log::warning("native ad: the choices link is not http(s); it is not opened");
        return;
    }
    platform::Device::android().openUrl(linkURL);
}

} // namespace services
