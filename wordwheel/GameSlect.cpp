/*
 * Turns button taps into calls on the board held in GameScene::single, which is looked up afresh
 * for each tap, so no pointer is kept across a change of board. Shuffle, hint and letter counts go
 * through freeBoard_, which also requires KeyParent::keys to be empty; the other buttons go
 * through board_ alone. A null from either helper ends the tap.
 */
#include "wordwheel/GameSlect.hpp"

#include "platform/engine/Log.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Seams.hpp"

#include <string>

namespace wordwheel {

void GameSlect::bind(platform::TypeBuilder<GameSlect>& t) {
    t.method("shuffle", &GameSlect::shuffle)
        .method("hintbtn", &GameSlect::hintbtn)
        .method("Buykeybtn", &GameSlect::Buykeybtn)
        .method("pausebtn", &GameSlect::pausebtn)
        .method("nextbtn", &GameSlect::nextbtn)
        .method("testbtn", &GameSlect::testbtn)
        .method("BounsTestbtn", &GameSlect::BounsTestbtn)
        .method("BounsAddOneTest", &GameSlect::BounsAddOneTest);
}

GameScene* GameSlect::board_(const char* action) {
    GameScene* board = GameScene::single.get();
    if (!board) platform::Log::warning(std::string("GameSlect: no running board; the ") + action + " button does nothing");
    return board;
}

// The selection is tested before the board is looked up, so a tap during a swipe ends silently and
// only a missing board is logged.
GameScene* GameSlect::freeBoard_(const char* action) {
    // A button tapped by a second finger while the first one swipes must not act on the board.
    if (!KeyParent::keys.empty()) return nullptr;
    return board_(action);
}

void GameSlect::shuffle() {
    if (GameScene* board = freeBoard_("shuffle")) board->shuffle();
}

void GameSlect::hintbtn() {
    GameScene* board = freeBoard_("hint");
    if (!board) return;
    // Reported once there is a board to act, but before it acts, so a tap that merely opens the
    // coin shop counts too.
    seam::FlurryMsg_OnHintbtnUsed();
    board->hintbtn();
}

void GameSlect::Buykeybtn() {
    GameScene* board = freeBoard_("letter-count");
    if (!board) return;
    seam::FlurryMsg_OnNumbtnUsed();
    board->buykeybtn();
}

void GameSlect::pausebtn() {
    if (GameScene* board = board_("pause")) board->Pausebtn();
}

void GameSlect::nextbtn() {
    if (GameScene* board = board_("next")) board->nextbtn();
}

void GameSlect::testbtn() {
    if (GameScene* board = board_("test")) board->testbtn();
}

void GameSlect::BounsTestbtn() {
    if (GameScene* board = board_("bonus test")) board->BounsTestbtn();
}

void GameSlect::BounsAddOneTest() {
    if (GameScene* board = board_("bonus add-one")) board->BonusNumAddOne();
}

} // namespace wordwheel
