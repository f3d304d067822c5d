/*
 * Fits the board canvas to the screen's shape, shares its height between the answer panel and the
 * key panel, and hands the resulting answer area to Generalfunction. The same fit runs at wake and
 * after a screen resize; a resize also measures the canvas afresh and asks the running board to
 * lay itself out again. The scene's own heights and margins are kept aside at wake, because a fit
 * overwrites the values they came from. The swipe trail is made separately, one frame later.
 */
#include "wordwheel/GameMatch.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Template.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/Screen.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/GameScene.hpp"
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

// Reads the panel heights and margins before fit_ runs, since the fit writes over them. The canvas
// is measured here only if no usable size is stored; a zero or negative side counts as none.
void GameMatch::awake() {
    if (const platform::GameObject* answers = valueP.get()) answersHeight_ = answers->transform().size().y;
    if (const platform::GameObject* keys = keyP.get()) keysHeight_ = keys->transform().size().y;
    margins_ = vpanlSize;
    fit_(canvasSize.x <= 0 || canvasSize.y <= 0);
    platform::Screen::sizeChanged().add(this, [this] { refit_(); });
    startRoutine(createTrail_());
}

void GameMatch::onDestroy() { platform::Screen::sizeChanged().remove(this); }

// The order matters: the match is set before the canvas is measured, the panels are sized from the
// canvas, and the answer area is taken from the panel's new height. Subtracting margins_ and not
// vpanlSize keeps repeated fits from using an already reduced area as margins.
void GameMatch::fit_(bool measure) {
    const float aspect = platform::Screen::aspect();
    setMatch_(aspect);
    platform::Log::info("canvas width " + std::to_string(platform::Screen::width()));
    if (measure) measureCanvas_();
    if (aspect <= kTallAspect) splitPanels_();
    else restorePanels_();
    if (platform::GameObject* answers = valueP.get()) {
        vpanlSize = {canvasSize.x - margins_.x, answers->transform().size().y - margins_.y};
        Generalfunction::setPanV(vpanlSize);
    } else {
        platform::Log::warning("GameMatch on " + gameObject().name() + ": no answer panel; the answer area is unchanged");
    }
}

void GameMatch::refit_() {
    // The stored canvas size belongs to the old screen: measure the canvas under the new match.
    fit_(true);
    // Comes after the fit, so that the layout sees the new answer area.
    if (GameScene* board = GameScene::single.get()) board->relayout();
}

void GameMatch::setMatch_(float aspect) {
    platform::GameObject* holder = canvas.get() ? canvas.get() : &gameObject();
    if (platform::CanvasScaler* scaler = holder->getComponent<platform::CanvasScaler>())
        scaler->setMatchWidthOrHeight(matchFor(aspect));
    else
        platform::Log::warning("GameMatch on " + gameObject().name() + ": no canvas scaler to fit");
}

void GameMatch::measureCanvas_() {
    // Opened as the first screen, no fitter has measured the canvas yet; measure it here so the
    // answers are not laid out into a negative area.
    platform::GameObject* holder = canvas.get() ? canvas.get() : &gameObject();
    // Without a Canvas component, the rectangle's present size is stored as it stands.
    platform::Canvas* root = holder->getComponent<platform::Canvas>();
    if (root) root->fitToScreen();
    canvasSize = holder->transform().size();
    platform::Log::info("GameMatch: no canvas size stored yet; measured " + std::to_string(int(canvasSize.x)) + " x " +
                        std::to_string(int(canvasSize.y)));
}

// The two heights add up to the canvas height. With vhight 1100 and a canvas 2400 high, the
// answers get 1100 / 1920 * 2400 = 1375 and the keys 1025. Widths stay as they are.
void GameMatch::splitPanels_() {
    // Tall phones give the answers their design share of the height and the wheel the rest.
    const float answersHeight = vhight / kDesignHeight * canvasSize.y;
    if (platform::GameObject* answers = valueP.get())
        answers->transform().setSize({answers->transform().size().x, answersHeight});
    if (platform::GameObject* keys = keyP.get())
        keys->transform().setSize({keys->transform().size().x, canvasSize.y - answersHeight});
}

void GameMatch::restorePanels_() {
    // A screen that was tall before a resize gave the panels its split; this one has the scene's.
    if (platform::GameObject* answers = valueP.get())
        answers->transform().setSize({answers->transform().size().x, answersHeight_});
    if (platform::GameObject* keys = keyP.get()) keys->transform().setSize({keys->transform().size().x, keysHeight_});
}

platform::Routine GameMatch::createTrail_() {
    co_await platform::nextFrame();
    platform::GameObject* keys = keyP.get();
    platform::GameObject* centre = keypanl.get();
    if (!keys || !centre) {
        platform::Log::warning("GameMatch on " + gameObject().name() + ": no key panel or wheel centre; no swipe trail");
        co_return;
    }
    platform::TemplateRef source = platform::Resources::loadTemplate(kTrailTemplate);
    platform::GameObject* made = source ? platform::instantiate(*source, keys) : nullptr;
    GUIBezierPath* trail = made ? made->getComponent<GUIBezierPath>() : nullptr;
    if (!trail) {
        platform::Log::warning("GameMatch: \"" + std::string(kTrailTemplate) + "\" is missing or holds no trail; no swipe trail");
        // An instance without the trail component is not left behind under the key panel.
        if (made) platform::destroyImmediate(made);
        co_return;
    }
    platform::RectTransform& place = made->transform();
    made->setAsFirstSibling();
    place.setLocalScale({1, 1, 1});
    // Takes the wheel centre's position first; the local x and y that result are then kept while
    // the depth is replaced by kTrailDepth.
    place.setPosition(centre->transform().position());
    const platform::Vec3 local = place.localPosition();
    place.setLocalPosition({local.x, local.y, kTrailDepth});
    const platform::GameObject* camera = platform::GameObject::find("Main Camera");
    trail->cam = camera ? camera->getComponent<platform::Camera2D>() : nullptr;
    trail->targetRect = centre;
}

} // namespace wordwheel
