/*
 * Shows a rewarded-video offer and holds its button back while a cool-down runs. Open decides
 * whether the popup appears, start launches the countdown routine, and watchbtn or guan ends the
 * offer. The remaining time comes from Adbtn, while the video's start type and position pass
 * through ShareClass to whatever runs the video.
 */
#include "rewards/VideoWatch.hpp"

#include "core/ShareClass.hpp"
#include "platform/formats/TextFormat.hpp"
#include "rewards/Adbtn.hpp"
#include "rewards/Seams.hpp"

namespace rewards {
namespace {

using core::ShareClass;

/// Where the offer's video is reported to start from, and where it plays.
constexpr int kStartType = 0, kVideoPosition = 1;

} // namespace

void VideoWatch::bind(platform::TypeBuilder<VideoWatch>& t) {
    t.field("content", &VideoWatch::content)
        .field("jilibtn", &VideoWatch::jilibtn)
        .field("Freet", &VideoWatch::Freet)
        .field("lizi", &VideoWatch::lizi)
        .method("watchbtn", &VideoWatch::watchbtn)
        .method("guan", &VideoWatch::guan);
}

void VideoWatch::Open() {
    RewardsSeams& s = seams();
    // Having no video ready does not stop the offer from opening; the request only gives one time
    // to load while the player reads.
    if (!askSeam(s.AD_Hascash, false, false)) callQuietly(s.AD_cache);
    if (Adbtn::AboutJili()) openPopupByName(kTemplate);
}

void VideoWatch::start() { startRoutine(countdown()); }

platform::Routine VideoWatch::countdown() {
    const std::string offer = freeCoinsOffer();
    if (platform::Text* text = content.get()) text->setText(offer);
    // The button is locked only when there is time to wait, so without a cool-down the loop is
    // skipped and the button is usable at once.
    const bool waiting = Adbtn::jilitime() != 0;
    if (waiting && jilibtn) jilibtn->setInteractable(false);
    const std::string running = waiting ? localised("jilitishi") : offer;
    // The remaining time is read once and then counted locally, one real second per pass: a value
    // of 3 shows 3, 2 and 1, then falls through to the unlock below.
    for (int n = Adbtn::jilitime(); n > 0; --n) {
        const std::string left = Adbtn::countdownText(n);
        if (platform::Text* label = Freet.get()) label->setText(left);
        if (platform::Text* text = content.get()) text->setText(platform::TextFormat::format(running, left));
        co_await platform::waitRealtime(1);
    }
    if (platform::Text* text = content.get()) text->setText(offer);
    if (platform::Text* label = Freet.get()) label->setText(localised("Get It"));
    if (jilibtn) jilibtn->setInteractable(true);
}

void VideoWatch::watchbtn() {
    playsound(0);
    ShareClass::zhepanlset(false);
    // The shared values are set before the ad call, so they are in place when the video starts.
    ShareClass::jiliADStartType = kStartType;
    ShareClass::videoposion = kVideoPosition;
    callQuietly(seams().StasticsReporter_reportVideo, 0);
    callSeam(seams().AD_jili, "AD_jili", "the free-coins video does not start");
}

void VideoWatch::guan() {
    closeWithSound();
    if (platform::GameObject* particles = lizi.get()) particles->setActive(false);
}

} // namespace rewards
