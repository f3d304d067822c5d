#pragma once
// What the desktop ad network puts on the game's window: the full-screen placeholder of a shown
// ad and the banner strip.

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Text.hpp"

#include <functional>
#include <string>

namespace platform {

/// The placeholder and the banner, built from the UI kit on canvases above every scene so that
/// the window's renderer draws them like any other frame content. While the placeholder is open
/// it holds the input (Input::setGrab): a release on the close button closes it, one elsewhere on
/// the body is a click. Main thread only.
class DesktopAdScreen {
public:
    /// The sorting order of the placeholder's canvas (the banner's is one below).
    static constexpr int kSortingOrder = 30000;

    /// What the player did on the placeholder.
    enum class Answer { Close, Click };
    /// What the screen shows this frame.
    struct View {
        bool placeholder = false;  ///< an ad is open
        bool video = false;        ///< it is a rewarded video
        int secondsLeft = 0;       ///< of the video's countdown
        bool banner = false;       ///< a loaded banner is visible
        int bannerPosition = 2;    ///< 1 top, 2 bottom
    };

    DesktopAdScreen() = default;
    ~DesktopAdScreen();
    DesktopAdScreen(const DesktopAdScreen&) = delete;
    DesktopAdScreen& operator=(const DesktopAdScreen&) = delete;

    /// Sets who hears the player's answers.
    void setAnswerHandler(std::function<void(Answer)> handler) { answerHandler_ = std::move(handler); }
    /// Opens the placeholder of a video or an interstitial and takes the input.
    void open(bool video);
    /// Closes the placeholder and gives the input back.
    void close();
    /// Brings the countdown and the banner up to date (every frame).
    void update(const View& view);
    /// Whether the placeholder is open.
    bool isOpen() const { return bool(placeholder_); }
    /// Whether the banner strip is shown.
    bool bannerShown() const { return bool(banner_); }
    /// Which part of the placeholder a screen point (pixels, y up) falls on.
    static Answer zoneAt(Vec2 position);

private:
    void onPointer(Vec2 position, bool down);
    void showBanner(int position);
    void hideBanner();

    Ref<GameObject> placeholder_;
    Ref<Text> countdown_;
    Ref<GameObject> banner_;
    int bannerPosition_ = 0;
    int shownSeconds_ = -1;
    bool pressed_ = false;
    Answer pressedZone_ = Answer::Click;
    std::function<void(Answer)> answerHandler_;
};

} // namespace platform
