/*
 * Fills a placed ad view from a native ad and switches the SDK's view together with the game
 * object. LoadAd replaces the owned wrapper, passes it the ad and the areas, then copies its texts
 * into the labels. ShowAd and HideAd work without a wrapper too, and then affect the game object
 * alone. Labels, button and badge may be left unset, in which case they are skipped.
 */
#include "services/UniNativeAdObject.hpp"

#include "platform/engine/Log.hpp"

namespace services {
namespace {

void setLabel(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Null for an unset component, which screenRect then turns into a default rectangle.
platform::GameObject* objectOf(const platform::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

} // namespace

void UniNativeAdObject::bind(platform::TypeBuilder<UniNativeAdObject>& t) {
    t.field("advertiserName", &UniNativeAdObject::advertiserName)
        .field("socialContext", &UniNativeAdObject::socialContext)
        .field("body", &UniNativeAdObject::body)
        .field("sponsored", &UniNativeAdObject::sponsored)
        .field("headline", &UniNativeAdObject::headline)
        .field("mediaView", &UniNativeAdObject::mediaView)
        .field("iconImage", &UniNativeAdObject::iconImage)
        .field("callToActionButton", &UniNativeAdObject::callToActionButton)
        .field("adChoices", &UniNativeAdObject::adChoices);
}

void UniNativeAdObject::LoadResourceAndShowAd(std::shared_ptr<platform::AdNativeAd> ad) {
    if (isActiveAndEnabled()) ShowAd();
    LoadAd(std::move(ad));
}

void UniNativeAdObject::LoadAd(std::shared_ptr<platform::AdNativeAd> ad) {
    if (nativeAd) nativeAd->Dispose();
    nativeAd = std::make_unique<UniNativeAd>();
    // Must come before the wrapper's LoadAd: without a handler the texts are not read, and the
    // labels would be filled with empty strings.
    nativeAd->RegisterHostObject(&gameObject());
    nativeAd->LoadAd(std::move(ad));
    // Needs the container the load has just made; earlier, the posted work would be dropped.
    nativeAd->RegisterObjectsForInteraction(&gameObject(), mediaView.get(), objectOf(callToActionButton.get()), iconImage.get(),
                                            objectOf(headline.get()));
    platform::Log::info("Native ad loaded.");
    fillLabels();
}

void UniNativeAdObject::fillLabels() {
    setLabel(advertiserName, nativeAd->AdvertiserName);
    setLabel(socialContext, nativeAd->SocialContext);
    setLabel(body, nativeAd->Body);
    setLabel(sponsored, nativeAd->SponsoredTranslation);
    setLabel(headline, nativeAd->Headline);
    // The caption is searched for from the button's object downward, and a button without a Text
    // keeps its look.
    if (platform::Button* button = callToActionButton.get())
        if (auto* label = button->gameObject().getComponentInChildren<platform::Text>()) label->setText(nativeAd->CallToAction);
    if (AdChoices* choices = adChoices.get()) {
        choices->imageUrl = nativeAd->AdChoicesImageURL;
        choices->linkURL = nativeAd->AdChoicesLinkURL;
        if (choices->text) choices->text->setText(nativeAd->AdChoicesText);
    }
}

void UniNativeAdObject::ShowAd() {
    gameObject().setActive(true);
    if (nativeAd) nativeAd->SetViewVisible(true);
}

void UniNativeAdObject::HideAd() {
    gameObject().setActive(false);
    if (nativeAd) nativeAd->SetViewVisible(false);
}

bool UniNativeAdObject::isHidden() const { return !gameObject().activeSelf(); }

// Destroying the wrapper runs its Reset, which posts the view's removal, so the SDK's view does
// not depend on this component to be taken down.
void UniNativeAdObject::onDestroy() { nativeAd.reset(); }

} // namespace services
