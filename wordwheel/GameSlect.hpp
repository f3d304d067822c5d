#pragma once
// The board's buttons: shuffle, hint, letter counts, pause and the test buttons. Each forwards to
// the running board; the three helps stay inert while a swipe has keys selected.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

namespace wordwheel {

class GameScene;

/// The button actions of the letter-wheel board.
class GameSlect : public platform::Component {
public:
    ~GameSlect() override = default;

    /// Shuffles the wheel, unless a swipe is under way.
    void shuffle();
    /// Takes a hint, unless a swipe is under way.
    void hintbtn();
    /// Buys the letter counts, unless a swipe is under way.
    void Buykeybtn();
    /// The pause button (the board itself ignores it during a swipe).
    void pausebtn();
    /// The test "next" button.
    void nextbtn();
    /// Test button: fills the next word.
    void testbtn();
    /// Test button: judges the first bonus word not yet found.
    void BounsTestbtn();
    /// Test button: counts one more bonus word.
    void BounsAddOneTest();

    /// Lists the button actions.
    static void bind(platform::TypeBuilder<GameSlect>& t);

private:
    /// The running board; null (logged) when there is none.
    static GameScene* board_(const char* action);
    /// The running board when no key is selected; null otherwise.
    static GameScene* freeBoard_(const char* action);
};

} // namespace wordwheel
