#pragma once
// One letter key on the wheel of a letter-wheel board, and the keeper of the swipe selection
// every key shares. The key takes the finger pressing on it or sliding over it, builds the
// ordered chain of selected keys (backtracking onto the previous key drops the last one), carries
// the remaining-count badge and flies into its slot. How a key looks belongs to its themed
// subclasses, which override the five virtual operations.

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerHandlers.hpp"
#include "platform/ui/Text.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class KeyParent;

/// The keys' shared statics, in one resettable block.
struct KeyParentState {
    int keynum = 0;
    bool press = false;
    std::vector<platform::Ref<KeyParent>> keys;
    bool buykey = false;
    int swipeFinger = -1; // the finger whose press began the selection, -1 between swipes
};

/// A wheel key. The selection chain `keys` is shared by all keys of the board.
class KeyParent : public platform::Component, public platform::PointerDownHandler, public platform::PointerEnterHandler {
    static KeyParentState& state() { return platform::staticState<KeyParentState>(); }

public:
    ~KeyParent() override = default;

    /// Number of keys of the current level; the themes size the keys by it.
    static inline int& keynum = state().keynum;
    /// The key tilts at random after each flight.
    bool tz = false;
    /// The finger is down on the wheel.
    static inline bool& press = state().press;
    /// The key has been placed once since it left the pool.
    bool hasvalue = false;
    /// The key's layout rectangle; its anchored position is the key's place on the wheel.
    platform::Ref<platform::GameObject> Rect;
    /// The current selection in selection order; empty when no swipe is in progress.
    static inline std::vector<platform::Ref<KeyParent>>& keys = state().keys;
    /// The key's last target position.
    platform::Vec2 lastV{};
    /// The remaining counts are shown (the letter counts were bought for this level).
    static inline bool& buykey = state().buykey;
    /// The count text; its parent object is the count badge.
    platform::Ref<platform::Text> NumInGameT;
    /// The highlight ring of the purchase guide.
    platform::Ref<platform::Image> yinimage;
    /// The key is flying (intro or shuffle) and cannot be selected.
    bool shuffleflag = false;
    /// A tutorial key: selectable while the dim panel is shown.
    bool huacflag = false;

    /// Stores the key's letter.
    virtual void tvalue(const std::string& letter);
    /// The key's letter.
    virtual std::string tvalue() const;
    /// Themes show the used-up look when flag is true.
    virtual void keySetForbuy(bool flag);
    /// Themes show the selected look for 1 and the normal look for 0, and update trail and preview.
    virtual void gaibianzt(int type);
    /// Themes give every selected key the normal look, empty the selection and clear the trail.
    virtual void clear();

    /// The selection step: joins this key to the swipe, or backtracks onto it.
    void panduan();
    /// How many more times the key's letter is needed.
    int NuminG() const { return _numinG; }
    /// Sets the remaining count; with counts shown it updates the badge and the used-up look.
    void NuminG(int v);
    /// Shows or hides the count badge (btnf false), or pops it when the count is not 0 (btnf true).
    void keyNumSet(bool flag, bool btnf);
    /// Places the key on its slot the first time, later flies it there through the wheel's centre.
    void rectposition(platform::Vec2 T);
    /// The intro flight from the wheel's centre to a slot.
    void DoinitActor(platform::Vec2 value);
    /// Tilts the key at random (upright badge) when `tz` is set.
    void tiaoz();
    /// Shows the blinking highlight ring, or hides it.
    void yingactive(bool flag);

    /// Lists the fields and the operations files bind.
    static void bind(platform::TypeBuilder<KeyParent>& t);

protected:
    /// The running board's word preview spells the selection again (both key styles call it).
    static void rebuildPreview();
    /// Gives every selected key the normal look, then empties the selection (both key styles' clear).
    static void dropSelection();
    void start() override;
    /// A press on the key: ignored while an ad covers the screen; else the finger is down and the selection step runs.
    void onPointerDown(platform::PointerEventData& data) override;
    /// The finger slides onto the key: the selection step while the finger is down.
    void onPointerEnter(platform::PointerEventData& data) override;

private:
    platform::Routine introFlight_(platform::Vec2 target);
    platform::Routine shuffleFlight_(platform::Vec2 target);
    bool legStep_(float& t, platform::Vec2 from, platform::Vec2 control, platform::Vec2 to, bool anchored);
    void spin_(float degrees, platform::Vec3 scale, float scaleSeconds);
    void stopFlight_(platform::RoutineHandle& flight);
    static bool otherFinger_(const platform::PointerEventData& data);
    platform::GameObject& rectObject_();
    platform::GameObject* badge_() const;
    void landAt_(platform::Vec2 target);

    std::string tvalue_;
    int _numinG = 0;
    platform::RoutineHandle intro_;
    platform::RoutineHandle shuffle_;
    platform::TweenRef ringBlink_;
    std::vector<platform::TweenRef> flightTweens_;
};

} // namespace wordwheel
