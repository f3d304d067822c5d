/*
 * Keeps the screen's size and density in one shared state, and separates recording a size change,
 * which sets a flag, from announcing it to listeners later.
 */
#include "platform/ui/Screen.hpp"

#include "platform/engine/Statics.hpp"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160;
    bool changed = false;
    Event<> sizeChanged;
};
ScreenState& state() { return staticState<ScreenState>(); }
} // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }

void Screen::setSize(int width, int height) {
    ScreenState& s = state();
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    if (w == s.width && h == s.height) return;
    s.width = w;
    s.height = h;
    s.changed = true;
}

Event<>& Screen::sizeChanged() { return state().sizeChanged; }

void Screen::announceSizeChange() {
    // Idle frames cost one flag test; handlers run once per change, however many sizes came in between.
    if (!std::exchange(state().changed, false)) return;
    // The flag is already cleared here, so a handler that sets yet another size raises it again
    // and the next call announces that change.
    state().sizeChanged.raise();
}

float Screen::dpi() { return state().dpi; }
void Screen::setDpi(float dpi) { state().dpi = dpi; }

} // namespace platform
