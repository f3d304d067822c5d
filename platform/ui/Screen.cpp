#include "platform/ui/Screen.hpp"

#include "platform/engine/Statics.hpp"

#include <algorithm>

namespace platform {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160;
};
ScreenState& state() { return staticState<ScreenState>(); }
} // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }

void Screen::setSize(int width, int height) {
    state().width = std::max(width, 1);
    state().height = std::max(height, 1);
}

float Screen::dpi() { return state().dpi; }
void Screen::setDpi(float dpi) { state().dpi = dpi; }

} // namespace platform
