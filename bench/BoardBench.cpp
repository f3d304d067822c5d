// The letter-wheel board of scene "Game2" at work: one frame while a finger swipes across a
// seven-letter wheel with twelve answers (keys, preview and the smooth trail following the
// finger), one frame while the bonus-word panel pays a reward (the ten coins in flight and the
// panel counting the next stage up), the set-up of a level (the board cleared into its pools and
// built again), the English lists with three hostile levels loaded and the board set up past
// them, the level-complete popup at a chapter's end: opening it, and a frame of its appear
// sequence, and the ask-friends picture of a twelve-word puzzle drawn and saved as a JPEG.

#include "core/CoreTypes.hpp"
#include "core/ShareClass.hpp"
#include "core/CoinAnim.hpp"
#include "core/CoinPanel.hpp"
#include "core/Wallet.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/formats/ZipWriter.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/ui/UiModule.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"
#include "platform/device/DesktopShareImages.hpp"
#include "wordwheel/AskFrends.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/WordWheelModule.hpp"
#include "wordwheel/ZipCompress.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/ReadChapter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::Input;
using platform::Vec2;
using wordwheel::GameScene;

/// A world with scene "Game2" on a level of the wheel STRANGE and twelve answers, its keys landed.
class BoardWorld {
public:
    BoardWorld() {
        platform::registerUiTypes();
        platform::installUiHooks();
        core::registerCoreTypes();
        wordwheel::registerWordWheelTypes();
        wordwheel::installWordWheelHooks();
        wordwheel::ReadPuzzle::levelletter = {"STRANGE", "STRANGE"};
        const std::string words = "ART;EAR;ERA;NET;RAT;SAT;TAN;TAR;TEN;GATE;RANG;STRANGE";
        wordwheel::ReadPuzzle::levelword = {words, words};
        wordwheel::ReadPuzzle::Dic = {{"STRANGE", "AGE;ANGER;GRANT;RAGE;RANT;SAGE;STAGE;TEAR"}};
        // The newest level, which has its bonus words.
        platform::Prefs::setInt(core::ShareClass::FINISHNUM(), 1);
        core::ShareClass::guan = 1;
        platform::SceneManager::load("Game2");
        world.stepSeconds(2.0);
        board = GameScene::single.get();
    }
    Vec2 screenOf(std::size_t key) const { return *platform::ScriptRunner::screenLocator()(board->keylist.at(key)->gameObject()); }

    platform::test::TestWorld world;
    GameScene* board = nullptr;
};

void FrameWhileSwiping(benchmark::State& state) {
    BoardWorld game;
    if (!game.board || game.board->keylist.size() != 7) {
        state.SkipWithError("the board did not build a seven-key level");
        return;
    }
    // Four keys selected, then the finger circles the wheel's centre, keeping the chain.
    Input::injectPointerDown(0, game.screenOf(0));
    game.world.step();
    for (std::size_t k = 1; k < 4; ++k) {
        Input::injectPointerMove(0, game.screenOf(k));
        game.world.step();
    }
    // The wheel's centre, clear of every key: the average of the seven slots.
    Vec2 centre{};
    for (std::size_t k = 0; k < 7; ++k) centre = centre + game.screenOf(k) * (1.0f / 7);
    int frame = 0;
    for (auto _ : state) {
        const float a = float(frame++) * 0.35f;
        Input::injectPointerMove(0, centre + Vec2{std::cos(a), std::sin(a)} * 12.0f);
        platform::Engine::runFrame(platform::test::TestWorld::kFrame);
    }
    state.counters["selected"] = double(wordwheel::KeyParent::keys.size());
    Input::injectPointerUp(0, centre);
    game.world.step(2);
}
BENCHMARK(FrameWhileSwiping)->Unit(benchmark::kMicrosecond);

/// Ten coins of the scene's coin flight in the air from a point to the coin bar, flown as the
/// coin panel flies them.
void flyTenCoins(core::CoinPanel& coins, platform::GameObject& from) {
    for (int k = 0; k < 10; ++k) {
        platform::GameObject* coin = platform::instantiate(*coins.coinimg, &coins.gameObject());
        coin->transform().setPosition(from.transform().position());
        core::CoinAnim* anim = coin->getComponent<core::CoinAnim>();
        anim->SetPath(from.transform().position(), coins.endPoint->transform().position());
        anim->SetCanMove();
    }
}

// The bonus panel pays the second stage's reward; 1.8 s later, as the collect buttons have faded
// out and the progress faded in, the panel counts the next stage's 19 words up. Ten coins are
// then in the air to the coin bar (on "Game2" a payout flies six, so ten are launched for the
// test); the frames timed are the next half second, all ten coins flying throughout.
void FrameWithCoinsFlyingAndPanelCounting(benchmark::State& state) {
    BoardWorld game;
    wordwheel::Epanl* panel = game.board ? game.board->ep.get() : nullptr;
    core::CoinPanel* coins = core::CoinPanel::single().get();
    if (!panel || !coins || !coins->coinimg || !coins->endPoint || !panel->VideocoinPos) {
        state.SkipWithError("the board has no bonus-word panel or no coin flight");
        return;
    }
    panel->dianji(1);
    game.world.stepSeconds(0.5);
    constexpr int kFrames = 30;
    double counting = 0, flying = 0;
    const auto coinsInTheAir = [coins] {
        int n = 0;
        for (int i = 0; i < coins->gameObject().childCount(); ++i) n += coins->gameObject().child(i)->getComponent<core::CoinAnim>() ? 1 : 0;
        return n;
    };
    for (auto _ : state) {
        platform::Prefs::setInt(core::ShareClass::COLLECTEDBONUS(), 34);
        platform::Prefs::setInt(core::ShareClass::BONUSREWARDSTAGE(), 1);
        panel->RewardCollectBounsReward();
        game.world.stepSeconds(1.8);
        flyTenCoins(*coins, *panel->VideocoinPos);
        const std::string before = panel->BounsjinduText->text();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) platform::Engine::runFrame(platform::test::TestWorld::kFrame);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / kFrames);
        counting += panel->BounsjinduText->text() != before ? 1 : 0;
        flying += coinsInTheAir();
        game.world.stepSeconds(2.5);
    }
    state.counters["counted"] = counting / double(state.iterations());
    state.counters["coins"] = flying / double(state.iterations());
}
BENCHMARK(FrameWithCoinsFlyingAndPanelCounting)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void SetUpLevel(benchmark::State& state) {
    BoardWorld game;
    if (!game.board) {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state) {
        game.board->sucClear();
        benchmark::DoNotOptimize(game.board->valuearr.data());
        // The level plays out its intro untimed, as it does between two set-ups in a game.
        state.PauseTiming();
        game.world.stepSeconds(1.5);
        state.ResumeTiming();
    }
    state.counters["cells"] = double(game.board->valuearr.size());
}
BENCHMARK(SetUpLevel)->Unit(benchmark::kMicrosecond);

/// The shipped English level list with levels 1 to 3 replaced by an answer the wheel cannot
/// spell, a 5,000-letter answer and a 20,000-key wheel.
std::string hostileEnglishLevels() {
    const std::string shipped = wordwheel::Generalfunction::readZipTxt("English/en_levelword");
    const std::vector<std::string> hostile{"CATS-ACT;DOG", "CATS-ACT;" + std::string(5000, 'A'), std::string(20000, 'A') + "-AA"};
    std::string text;
    std::size_t start = 0;
    for (std::size_t line = 0; start < shipped.size(); ++line) {
        const std::size_t end = std::min(shipped.find('\n', start), shipped.size());
        text += (line >= 1 && line <= hostile.size() ? hostile[line - 1] : shipped.substr(start, end - start)) + '\n';
        start = end + 1;
    }
    return text;
}

/// A resource file's bytes as the text a temporary resource folder is written with.
std::string shippedBytes(const std::string& path) {
    const std::vector<std::uint8_t> bytes = platform::Resources::loadBytes(path);
    return {bytes.begin(), bytes.end()};
}

// A language change to English whose lists hold the three hostile levels, then the board asked for
// the first of them: the lists load with those refused and the board builds level 4.
void LoadAndSetUpPastRefusedLevels(benchmark::State& state) {
    BoardWorld game;
    if (!game.board) {
        state.SkipWithError("no board");
        return;
    }
    platform::Settings::load();
    platform::Prefs::setInt(core::ShareClass::kMaxEnglishLevelsKey, core::ShareClass::MaxEnglishLevel);
    core::ShareClass::languenow = 0;
    const std::string password = platform::Settings::getString(wordwheel::ZipCompress::kPasswordSetting);
    platform::ZipWriter writer(password);
    writer.addFile("en_levelword.txt", hostileEnglishLevels());
    const std::vector<std::uint8_t> levels = writer.build().value_or(std::vector<std::uint8_t>{});
    const std::string bonus = shippedBytes("English/en_eword"), special = shippedBytes("English/en_sword");
    const platform::test::TempResources resources(game.world.dataDir());
    resources.write("English/en_levelword.zip", std::string(levels.begin(), levels.end()));
    resources.write("English/en_eword.zip", bonus);
    resources.write("English/en_sword.zip", special);
    for (auto _ : state) {
        wordwheel::ReadPuzzle::initEnglish();
        core::ShareClass::guan = 1;
        game.board->sucClear();
        benchmark::DoNotOptimize(game.board->valuearr.data());
        state.PauseTiming();
        game.world.stepSeconds(1.5);
        state.ResumeTiming();
    }
    if (core::ShareClass::guan != 4 || game.board->valuearr.empty()) state.SkipWithError("the board did not build level 4");
    state.counters["levels"] = double(wordwheel::ReadPuzzle::levelletter.size());
}
BENCHMARK(LoadAndSetUpPastRefusedLevels)->Unit(benchmark::kMillisecond);

/// Opens the level-complete popup of level 5 finished for the first time, which ends the first chapter.
void openChapterEnd() {
    using core::ShareClass;
    ShareClass::guan = 4;
    platform::Prefs::setInt(ShareClass::FINISHNUM(), 5);
    wordwheel::ReadChapter::packNow(4);
    ++ShareClass::Pack;
    wordwheel::finishparent::levelCflag = true;
    wordwheel::finishparent::pageFflag = true;
    wordwheel::finishparent::Open();
}

/// Takes the open popup away at once, as if it had closed.
bool closePopup() {
    wordwheel::finishparent* popup = wordwheel::finishparent::Instance.get();
    if (!popup) return false;
    popup->gameObject().setActive(false);
    platform::destroyImmediate(&popup->gameObject());
    core::ShareClass::zhepanlset(false);
    return true;
}

// The popup made from its template under the dim panel, and its first frame (its start: titles,
// leaves, the appear sequence begun).
void OpenLevelCompletePopup(benchmark::State& state) {
    BoardWorld game;
    for (auto _ : state) {
        openChapterEnd();
        platform::Engine::runFrame(platform::test::TestWorld::kFrame);
        state.PauseTiming();
        const bool opened = closePopup();
        game.world.step();
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the level-complete popup did not open");
            return;
        }
    }
}
BENCHMARK(OpenLevelCompletePopup)->Unit(benchmark::kMicrosecond);

// Every frame of the appear sequence's first six seconds at a chapter's end: the pop-ins, the bar
// filling, the box squashing and opening, the gift's label rising and its coins flying, the buttons
// popping in. The time is a frame's average; the worst frame is a counter, and the one frame that
// stores the gift another, since the store writes its file at the end of that frame.
void FrameOfLevelCompleteAppear(benchmark::State& state) {
    BoardWorld game;
    constexpr int kFrames = 360;
    double worst = 0, storing = 0;
    for (auto _ : state) {
        openChapterEnd();
        platform::Engine::runFrame(platform::test::TestWorld::kFrame);
        std::chrono::duration<double> spent{};
        for (int frame = 0; frame < kFrames; ++frame) {
            const int before = core::Wallet::balance();
            const auto start = std::chrono::steady_clock::now();
            platform::Engine::runFrame(platform::test::TestWorld::kFrame);
            const std::chrono::duration<double> one = std::chrono::steady_clock::now() - start;
            spent += one;
            double& record = before != core::Wallet::balance() ? storing : worst;
            record = std::max(record, one.count());
        }
        state.SetIterationTime(spent.count() / kFrames);
        if (!closePopup()) {
            state.SkipWithError("the level-complete popup did not open");
            return;
        }
        game.world.step();
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["storing_ms"] = storing * 1000;
}
BENCHMARK(FrameOfLevelCompleteAppear)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

/// The desktop share picture of the board's puzzle: seven wheel letters and twelve answers in
/// three columns, a third of the letters shown and two stars, drawn with the fonts and saved.
void SharePictureDrawnAndSaved(benchmark::State& state) {
    BoardWorld game;
    const std::vector<std::string> letters = {"S", "T", "R", "A", "N", "G", "E"};
    std::vector<wordwheel::AskFrends::Word> words;
    for (const std::string word : {"ART", "EAR", "ERA", "NET", "RAT", "SAT", "TAN", "TAR", "TEN", "GATE", "RANG", "STRANGE"}) {
        wordwheel::AskFrends::Word cells;
        for (std::size_t i = 0; i < word.size(); ++i) cells.push_back({std::string(1, word[i]), i % 3 == 0, i == 2});
        words.push_back(std::move(cells));
    }
    platform::DesktopShareImages images;
    for (auto _ : state) {
        auto builder = images.create(0, 3, int(letters.size()));
        const std::string path = wordwheel::AskFrends::build(*builder, letters, words, 3, "Can you help me find this word?",
                                                             "Can you help me find the missing words?");
        if (path.empty()) {
            state.SkipWithError("no picture saved");
            return;
        }
    }
}
BENCHMARK(SharePictureDrawnAndSaved)->Unit(benchmark::kMillisecond);

} // namespace
