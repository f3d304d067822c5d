#pragma once
// One tile of the picture board: a letter key (one of the 18) or an answer slot. A key put on
// the board shrinks away and comes back when its letter leaves; a slot pops in with its letter
// and shrinks away when tapped. While one tile shrinks the others of the other kind take no taps.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Sprite.hpp"

#include <string>
#include <vector>

namespace platform {
class Button;
} // namespace platform

namespace picturegame {

/// A key or answer-slot tile. Main thread only.
class Letter : public platform::Component, public platform::PointerDownHandler {
public:
    /// The type of a key tile.
    static inline const std::string kKey = "key";
    /// The type of an answer-slot tile.
    static inline const std::string kValue = "value";
    /// Seconds between two looks of a blink.
    static constexpr float kBlinkStep = 0.2f;
    /// Seconds of a tile's pop-in and of its shrink.
    static constexpr float kPopSeconds = 0.2f;

    /// The letter on the tile.
    char32_t value = U'A';
    /// The key this letter comes from (0 to 17).
    int keynum = 0;
    /// The slot index; -1 on keys.
    int valuenum = -1;
    /// "key" or "value".
    std::string type;
    /// Filled by a hint: stays green and takes no taps.
    bool isHint = false;
    /// The folder of the glyph pictures.
    std::string path = "Keys/";
    /// A scale animation runs; taps are ignored meanwhile.
    bool isScaled = false;
    /// Taps allowed.
    bool interact = true;
    /// A key that was tapped and not shown again yet.
    bool isClicked = false;
    /// The next show skips the pop-in.
    bool isFirstAwake = false;
    /// The glyph image.
    platform::Ref<platform::Image> letter;
    /// The wrong look.
    platform::SpriteRef red;
    /// The plain look.
    platform::SpriteRef normal;
    /// The right look.
    platform::SpriteRef green;

    /// Shows the letter's glyph and the type's look and size; a letter without a glyph is logged and keeps the old glyph.
    void InitLetter(char32_t letterValue);
    /// Places a key by its keynum.
    void SetTransform();
    /// Places a slot by its valuenum among the phrase's words.
    void SetTransform(float xpadding, float ypadding, int valueLength, const std::vector<std::string>& phase, int maxleng);
    /// The tap: a key goes onto the board, a slot gives its letter back.
    void OnClick();
    /// Blinks to green and stays green and untappable.
    void GreenBling();
    /// Blinks to red (not on a hint slot).
    void RedBling();
    /// Back to the plain look (not on a hint slot).
    void Normal();
    /// The green look.
    void SetGreen();
    /// Flies the tile from one local point to another on a curve, turning as it goes.
    platform::Routine FlyInAnim(platform::Vec3 startPos, platform::Vec3 endPos);
    /// The curve of the fly-in: (1 - t)^2 p0 + t (1 - t) p1 + t^2 p2.
    static platform::Vec3 BezierCurve(platform::Vec3 p0, platform::Vec3 p1, platform::Vec3 p2, float t);
    /// Whether the tile's own button takes taps.
    bool tappable() const;

    /// Declares the fields and methods files use.
    static void bind(platform::TypeBuilder<Letter>& t);
    /// A press: a key only while the board has room; a slot always.
    void onPointerDown(platform::PointerEventData& data) override;

protected:
    void awake() override;
    void onEnable() override;

private:
    void setLook(const platform::SpriteRef& look);
    void lockOthers(const std::vector<platform::Ref<platform::Button>>& group);
    void unlockAll();
    void shrinkAway(bool slot);
    platform::Routine blink(platform::SpriteRef last, bool interactAfter);
    std::vector<platform::Ref<platform::Button>> btns_;
    std::vector<platform::Ref<platform::Button>> keys_;
    std::vector<platform::Ref<platform::Button>> vals_;
    platform::RoutineHandle blink_;
    bool blinkGreen_ = false;
};

} // namespace picturegame
