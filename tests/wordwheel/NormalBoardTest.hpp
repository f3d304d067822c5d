#pragma once
// The fixture of the normal-level board tests: a "Game2" canvas built in code with the board, its
// letter-tool buttons, the hint button and its reveal, and the coin bar, over a table of levels
// filled in by hand.

#include "BoardTest.hpp"

#include "core/ShareClass.hpp"
#include "core/scjinbi.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Template.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/xtthems.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace wordwheel::test {

/// A coin shop that only opens: a popup under the dim panel.
inline constexpr const char* kShopTemplate = R"({"name": "Shop", "components": [{"type": "tanchuang"}]})";

/// Wheel letters and answer words of each level, by level index.
using LevelTable = std::vector<std::pair<std::string, std::string>>;

class NormalBoardTest : public BoardTest {
protected:
    explicit NormalBoardTest(LevelTable levels) : levels_(std::move(levels)) {
        platform::Prefs::setInt(core::ShareClass::kMaxEnglishLevelsKey, int(levels_.size()));
        loadLevels({});
        seams().finishparent_Open = [this] { ++popups; };
        seams().StasticsReporter_levelComplete = [this] { ++levelReports; };
        seams().StasticsReporter_reportLevelHint = [this] { ++hintReports; };
    }

    /// The tables as the reader leaves them when it refused some of the levels: no letters, no words.
    void loadLevels(const std::vector<int>& refused) const {
        ReadPuzzle::levelletter.clear();
        ReadPuzzle::levelword.clear();
        for (const auto& [letters, words] : levels_) {
            const bool kept = std::find(refused.begin(), refused.end(), int(ReadPuzzle::levelletter.size())) == refused.end();
            ReadPuzzle::levelletter.push_back(kept ? letters : "");
            ReadPuzzle::levelword.push_back(kept ? words : "");
        }
    }
    /// A fresh "Game2" canvas woken on a level (-1: the stored one), which builds the level.
    void open(int guan) {
        if (canvas) platform::destroyImmediate(canvas);
        const BoardCanvas made = makeBoardCanvas();
        canvas = made.canvas;
        panel = made.panel;
        pool = made.pool;
        preview = made.preview;
        board = addBoard<Game2Control>(made);
        addToolButtons();
        addHintAndCoins();
        addButtons();
        core::ShareClass::guan = guan;
        canvas->setActive(true);
        world.step();
    }
    /// More of the scene's buttons a fixture adds before the board wakes.
    virtual void addButtons() {}
    /// The letter-tool buttons, their overlays and price labels, as the scene holds them.
    void addToolButtons() {
        purchase = world.makeObject("BuyKey", canvas);
        board->buykeyobj = world.makeObject("Button", purchase)->addComponent<platform::Button>();
        overlay = world.makeObject("Overlay", purchase);
        overlay->addComponent<platform::Image>();
        board->zheimobj = overlay;
        countPrice = world.makeObject("KeyPrice", purchase);
        countPrice->setActive(false);
        board->keybuyTextobj = countPrice;
        board->LetterFrequencyCoinText = world.makeObject("Coins", countPrice)->addComponent<platform::Text>();
        variant = world.makeObject("MulhintNoLF", canvas);
        variant->setActive(false);
        variantLock = world.makeObject("zheim", variant);
        board->mulhint_noLF = variant;
        variantPrice = world.makeObject("HintPrice", variant);
        board->hintbuyTextobj = variantPrice;
        neither = world.makeObject("Neither", canvas);
        neither->setActive(false);
        board->shangckeyobj = neither;
        board->HintPriceText = world.makeObject("HintPriceLabel", canvas)->addComponent<platform::Text>();
    }
    /// The hint button with its labels and reveal, and the coin bar whose button opens a shop.
    void addHintAndCoins() {
        hintButton = world.makeObject("Hint", canvas);
        reveal = canvas->addComponent<Mulhint>();
        reveal->hintTran = hintButton;
        reveal->hinttext = world.makeObject("Price", hintButton)->addComponent<platform::Text>();
        reveal->luckh = world.makeObject("Luck", hintButton)->addComponent<platform::Text>();
        platform::GameObject* bar = world.makeObject("CoinBar", canvas);
        counter = bar->addComponent<core::scjinbi>();
        counter->jinbitext = world.makeObject("Count", bar)->addComponent<platform::Text>();
        counter->shoppingPanel = platform::Template::parse(kShopTemplate, "Prefabs/shop/ShoppingPanel");
    }
    /// Whether a coin shop was opened over the board.
    bool shopOpen() const {
        for (int i = 0; i < panel->childCount(); ++i)
            if (panel->child(i)->name() == "Shop") return true;
        return false;
    }
    /// The finger lifted after spelling a word.
    void judge(const std::string& word) {
        preview->str = word;
        board->panduan();
    }
    /// Swipes every word of the level and lets the fills, the key burst and the pause run out.
    void solve() {
        const std::vector<std::string> words = board->vstr;
        for (const std::string& word : words) judge(word);
        world.stepSeconds(3);
    }
    std::string states(std::size_t word) const {
        std::string s;
        for (const ValueParent* cell : board->valuearr[word]) s += char('0' + cell->Vtype);
        return s;
    }
    static std::string progress() { return platform::Prefs::getString(core::ShareClass::FINISHWORD()); }

    platform::GameObject* canvas = nullptr;
    platform::GameObject* panel = nullptr;
    valueKeyarry* pool = nullptr;
    xtthems* preview = nullptr;
    Game2Control* board = nullptr;
    platform::GameObject *purchase = nullptr, *overlay = nullptr, *countPrice = nullptr;
    platform::GameObject *variant = nullptr, *variantLock = nullptr, *variantPrice = nullptr, *neither = nullptr;
    platform::GameObject* hintButton = nullptr;
    Mulhint* reveal = nullptr;
    core::scjinbi* counter = nullptr;
    int popups = 0, levelReports = 0, hintReports = 0;

private:
    LevelTable levels_;
};

} // namespace wordwheel::test
