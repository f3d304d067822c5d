#include "wordwheel/GameMatch.hpp"

#include "core/MissingService.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Screen.hpp"
#include "wordwheel/Generalfunction.hpp"

namespace wordwheel {

void GameMatch::bind(platform::TypeBuilder<GameMatch>& t) {
    t.field("valueP", &GameMatch::valueP)
        .field("keyP", &GameMatch::keyP)
        .field("keypanl", &GameMatch::keypanl)
        .field("vhight", &GameMatch::vhight)
        .field("zhepanel", &GameMatch::zhepanel)
        .field("canvas", &GameMatch::canvas)
        .field("vpanlSize", &GameMatch::vpanlSize);
}

void GameMatch::awake() {
    const float aspect = platform::Screen::aspect();
    setMatch_(aspect);
    platform::Log::info("canvas width " + std::to_string(platform::Screen::width()));
    if (aspect <= kTallAspect) splitPanels_();
    if (platform::GameObject* answers = valueP.get()) {
        vpanlSize = {canvasSize.x - vpanlSize.x, answers->transform().size().y - vpanlSize.y};
        Generalfunction::setPanV(vpanlSize);
    } else {
        platform::Log::warning("GameMatch on " + gameObject().name() + ": no answer panel; the answer area is unchanged");
    }
    startRoutine(createTrail_());
}

void GameMatch::setMatch_(float aspect) {
    platform::GameObject* holder = canvas.get() ? canvas.get() : &gameObject();
    if (platform::CanvasScaler* scaler = holder->getComponent<platform::CanvasScaler>())
        scaler->setMatchWidthOrHeight(matchFor(aspect));
    else
        platform::Log::warning("GameMatch on " + gameObject().name() + ": no canvas scaler to fit");
}

void GameMatch::splitPanels_() {
    // Tall phones give the answers their design share of the height and the wheel the rest.
    const float answersHeight = vhight / kDesignHeight * canvasSize.y;
    if (platform::GameObject* answers = valueP.get())
        answers->transform().setSize({answers->transform().size().x, answersHeight});
    if (platform::GameObject* keys = keyP.get())
        keys->transform().setSize({keys->transform().size().x, canvasSize.y - answersHeight});
}

platform::Routine GameMatch::createTrail_() {
    co_await platform::nextFrame();
    core::reportMissingService("GUIBezierPath", "the swipe trail of the board");
}

} // namespace wordwheel
