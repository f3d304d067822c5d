#pragma once
// A headless world with the UI kit registered and hooked, a portrait screen and helpers to build
// canvases, images and colliders and to drive pointers.

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/BoxCollider2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TestWorld.hpp"

#include <string>
#include <vector>

namespace platform::test {

/// Names a parameterised case after the `name` of its parameter.
struct CaseName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

/// Records the pointer events an object receives as "kind:object" strings into a shared log.
class PointerProbe : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    /// Where the events go (shared by every probe of a test).
    std::vector<std::string>* log = nullptr;

    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }

private:
    void note(const char* kind) {
        if (log) log->push_back(std::string(kind) + ":" + gameObject().name());
    }
};

/// The fixture: a 1080 x 1920 screen, an "EventSystem" object and a way to make UI quickly.
class UiTest : public WorldTest {
protected:
    UiTest() {
        registerUiTypes();
        registerType<PointerProbe>("PointerProbe");
        installUiHooks();
        Screen::setSize(1080, 1920);
        eventObject = world.makeObject("EventSystem");
        eventObject->addComponent<EventSystem>();
    }

    /// A root overlay canvas scaled 1:1 (canvas units are pixels).
    GameObject* makeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* object = world.makeObject(name);
        object->addComponent<Canvas>()->setSortingOrder(sortingOrder);
        return object;
    }

    /// An image centred at a canvas position with a size.
    GameObject* makeImage(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
        GameObject* object = world.makeObject(name, parent);
        object->transform().setAnchoredPosition(centre);
        object->transform().setSizeDelta(size);
        object->addComponent<Image>();
        return object;
    }

    /// A probe on an object that logs into events.
    PointerProbe* probe(GameObject* object) {
        auto* p = object->addComponent<PointerProbe>();
        p->log = &events;
        return p;
    }

    /// Screen point of a canvas position of a 1:1 canvas (its centre is the screen's centre).
    static Vec2 screenAt(Vec2 canvas) { return canvas + Vec2{540, 960}; }

    /// A finger down, held for a frame, and up at one point.
    void tap(Vec2 screen, int id = 0) {
        Input::injectPointerDown(id, screen);
        world.step();
        Input::injectPointerUp(id, screen);
        world.step();
    }

    GameObject* eventObject = nullptr;
    std::vector<std::string> events;
};

} // namespace platform::test
