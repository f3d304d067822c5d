#pragma once
// What the windowed and the headless backends share: the seams they fill for the UI kit, the
// frame hooks, and screenshots.

#include <filesystem>
#include <utility>

namespace platform {

/// A backend draws the frame and feeds input. One is current at a time; the frame hooks act on
/// it and do nothing while none is. Main thread only.
class Backend {
public:
    /// The window (or headless screen) size when the settings give none.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    Backend() = default;
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// The backend the frame hooks drive, or null.
    static Backend* current();
    /// Adds the event pump at FramePhase::Input and drawing at FramePhase::Render, once after
    /// each resetStatics(). Call before the UI kit's installUiHooks(), so that events pumped in a
    /// frame reach the input step of the same frame.
    static void installHooks();

    /// Reads the pending window and input events (nothing without a window).
    virtual void pumpEvents() {}
    /// Asks for a new screen size in pixels; without a window the Screen takes it at once.
    virtual void resize(int width, int height);
    /// Draws what changed since the frame last shown and shows it; a frame with nothing changed
    /// is neither drawn nor shown (every frame is, with the setting "render.everyFrame").
    virtual void drawFrame() = 0;
    /// Draws the frame as it stands with the software renderer into memory and writes it as a
    /// PNG file; false (logged) when that fails.
    virtual bool saveScreenshot(const std::filesystem::path& file);
    /// How many frames were drawn and shown since the backend started.
    long shownFrames() const { return shownFrames_; }

protected:
    /// The size the settings ask for ("window.width" x "window.height"); a missing or absurd
    /// side is logged and takes its default.
    static std::pair<int, int> settingsSize();
    /// Installs the real texture factory, sprite source and font metrics, and becomes current.
    void activate();
    /// Puts the headless seams back and stops being current (nothing when not current).
    void deactivate();
    /// Whether every frame is drawn whole, changed or not (the setting "render.everyFrame", read
    /// by activate()): runs that test the drawing itself ask for it.
    bool everyFrame() const { return everyFrame_; }
    /// Counts a frame drawn and shown.
    void countShown() { ++shownFrames_; }

private:
    bool everyFrame_ = false;
    long shownFrames_ = 0;
};

} // namespace platform
