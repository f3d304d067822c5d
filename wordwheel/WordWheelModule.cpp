/*
 * Connects the letter-wheel boards to the other folders by filling their tables of callbacks, and
 * registers the component types by name. Callbacks that need the open board or the level-complete
 * popup look up GameScene::single or finishparent::Instance when they are called, not when they
 * are installed, so they follow whichever instance exists then. With no instance they do nothing
 * or give a neutral answer such as null, false or an empty list. The tables run both ways: some
 * slots let other folders call this one, others let this one call the reporters and the ad
 * manager.
 */
#include "wordwheel/WordWheelModule.hpp"

#include "core/CelueSeams.hpp"
#include "core/CounterSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/ShellSeams.hpp"
#include "minigames/Seams.hpp"
#include "picturegame/Seams.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Screen.hpp"
#include "services/AdManager.hpp"
#include "services/FlurryMsg.hpp"
#include "services/Seams.hpp"
#include "services/StasticsReporter.hpp"
#include "services/TestFlurry.hpp"
#include "services/jiluActivetime.hpp"
#include "wordwheel/AskFrends.hpp"
#include "wordwheel/BoardPieces.hpp"
#include "wordwheel/BoardScriptCommands.hpp"
#include "wordwheel/Changelange.hpp"
#include "wordwheel/PauseParent.hpp"
#include "wordwheel/helpParent.hpp"
#include "wordwheel/theme_Pause.hpp"
#include "wordwheel/theme_help.hpp"
#include "wordwheel/Buttonclick.hpp"
#include "wordwheel/CrossGame.hpp"
#include "wordwheel/DictionaryBuy.hpp"
#include "wordwheel/DictionaryPanl.hpp"
#include "wordwheel/Discount.hpp"
#include "wordwheel/Epanl.hpp"
#include "wordwheel/Etextps.hpp"
#include "wordwheel/Evaluepanl.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/Generalfunction.hpp"
#include "wordwheel/GameScene.hpp"
#include "wordwheel/Game2Control.hpp"
#include "wordwheel/gameCtroP.hpp"
#include "wordwheel/GameSlect.hpp"
#include "wordwheel/finishparent.hpp"
#include "wordwheel/FrogAndUFO.hpp"
#include "wordwheel/Frogjump.hpp"
#include "wordwheel/Frogyd.hpp"
#include "wordwheel/NewSkipLevel.hpp"
#include "wordwheel/Skiplevel.hpp"
#include "wordwheel/buyKeyYd.hpp"
#include "wordwheel/hintyd.hpp"
#include "wordwheel/huaciYd.hpp"
#include "wordwheel/finishxuanz.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/guli.hpp"
#include "wordwheel/guliimage.hpp"
#include "wordwheel/HintshakeP.hpp"
#include "wordwheel/hintBtnshake.hpp"
#include "wordwheel/hintScal.hpp"
#include "wordwheel/keyBtn.hpp"
#include "wordwheel/jindu.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/DictionaryItem.hpp"
#include "wordwheel/LevelDicBtnEvent.hpp"
#include "wordwheel/LevelDictionaryPanel.hpp"
#include "wordwheel/Kthemes.hpp"
#include "wordwheel/lines.hpp"
#include "wordwheel/lucktime.hpp"
#include "wordwheel/Mulhint.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/Seams.hpp"
#include "wordwheel/sline.hpp"
#include "wordwheel/suye.hpp"
#include "wordwheel/suyeM.hpp"
#include "wordwheel/Theme_LeafAnim.hpp"
#include "wordwheel/themebtn.hpp"
#include "wordwheel/theme_finishpanl.hpp"
#include "wordwheel/theme_hintshake.hpp"
#include "wordwheel/themeHint.hpp"
#include "wordwheel/tishi.hpp"
#include "wordwheel/valueKeyarry.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/Vthemes.hpp"
#include "wordwheel/Wtext.hpp"
#include "wordwheel/wordtype.hpp"
#include "wordwheel/Xline.hpp"
#include "wordwheel/xsTextP.hpp"
#include "wordwheel/xtthems.hpp"
#include "rewards/Seams.hpp"
#include "rewards/WeekendYd.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/Theme_start.hpp"

namespace wordwheel {
namespace {

/// The boards' reports go to the analytics reporters.
void installReporterSeams() {
    WordWheelSeams& s = seams();
    // Slots whose reporter function already has the right signature take its address directly; the
    // boards then call through the table and need no reporter header of their own.
    s.StasticsReporter_SkipLevelStateReport = &services::StasticsReporter::SkipLevelStateReport;
    s.StasticsReporter_levelComplete = &services::StasticsReporter::levelComplete;
    s.StasticsReporter_reportLevelHint = &services::StasticsReporter::reportLevelHint;
    // isWordFind is a variable, not a function, so the slot needs a small setter around it.
    s.FlurryMsg_isWordFind = [](bool on) { services::FlurryMsg::isWordFind = on; };
    s.FlurryMsg_OnWordFindPass = &services::FlurryMsg::OnWordFindPass;
    s.FlurryMsg_OnHintbtnUsed = &services::FlurryMsg::OnHintbtnUsed;
    s.FlurryMsg_OnNumbtnUsed = &services::FlurryMsg::OnNumbtnUsed;
    s.TestFlurry_Report_WordFind_LevelPass = &services::TestFlurry::Report_WordFind_LevelPass;
    s.StasticsReporter_reportVideo = &services::StasticsReporter::reportVideo;
    s.StasticsReporter_ReportNewRewardVideoEntryBonusWordReport = &services::StasticsReporter::ReportNewRewardVideoEntryBonusWordReport;
    s.StasticsReporter_ReportNewRewardVideoEntryLevelPassReport = &services::StasticsReporter::ReportNewRewardVideoEntryLevelPassReport;
    s.StasticsReporter_PassModeReport = &services::StasticsReporter::PassModeReport;
}

/// What the rewards ask of the word tree and the level-complete popup.
// The board's popups pay their own videos: only the one that asked hears a video's outcome.
void installAdSeams() {
    WordWheelSeams& s = seams();
    // The slot's name differs from the function it runs: a request to watch a video ends up in
    // watchFor, while the four slots below handle who hears the outcome.
    s.AdManager_UserChoseToWatchAd = &services::AdManager::watchFor;
    // Reward and dismissal are separate lists, each with its own add and remove. A popup that
    // listens for both outcomes has to add itself twice and remove itself twice.
    s.rewardListener_addOnFinishWithReward = &services::AdManager::addOnFinishWithReward;
    s.rewardListener_removeOnFinishWithReward = &services::AdManager::removeOnFinishWithReward;
    s.rewardListener_addOnDismiss = &services::AdManager::addOnDismiss;
    s.rewardListener_removeOnDismiss = &services::AdManager::removeOnDismiss;
    // The letter-wheel controller's level-end interstitial and videos go on through the board and popup.
    services::ServiceSeams& services = services::seams();
    services.GameScene_startSuccesstor = [] {
        // The board is looked up at the moment of the call. If it has gone by the time an ad ends,
        // the request is dropped quietly.
        if (GameScene* board = GameScene::single.get()) board->startSuccesstor();
    };
    services.finishparent_nextfunc = [] {
        // The popup follows the same rule as the board above: with no instance, the step to the
        // next level is simply not taken from here.
        if (finishparent* popup = finishparent::Instance.get()) popup->nextfunc();
    };
}

void installRewardSeams() {
    rewards::RewardsSeams& s = rewards::seams();
    s.suye_getTreeNum = [] { return suye::getTreeNum(); };
    s.finishparent_ShowDownFinishPs = [] {
        // The rewards can ask for this at a time when no level-complete popup exists, so a null
        // Instance is a normal case and not an error.
        if (finishparent* popup = finishparent::Instance.get()) popup->ShowDownFinishPs();
    };
    s.ReadChapter_read = [] { ReadChapter::read(); };
    // The weekend introduction enters the board through the home's held load, never a second load.
    s.Theme_start_afterFadeAni = [] {
        // The home is recognised by a Theme_start component on the object named "Canvas". If
        // either the object or the component is missing, home is null and the board scene is
        // loaded directly, so the player still gets to the board from any other scene.
        const platform::GameObject* canvas = platform::GameObject::find("Canvas");
        auto* home = canvas ? canvas->getComponent<wordwheel_front::Theme_start>() : nullptr;
        if (home) home->afterFadeAni();
        else platform::SceneManager::load(wordwheel_front::Theme_start::kBoardScene);
    };
    // This slot sits in the front's table, not the rewards' one: here the front is the caller and
    // the rewards folder supplies the function.
    wordwheel_front::FrontSeams::get().WeekendYd_open = &rewards::WeekendYd::open;
    s.DictionaryBuy_OpenDicPanel = &DictionaryBuy::OpenDicPanel;
}

/// The definition purchase serves the daily board and the definition video.
void installDefinitionSeams() {
    wordwheel_front::FrontSeams::get().DictionaryBuy_Open = &DictionaryBuy::Open;
    // The two entry points go to different tables: the front receives Open, the services receive
    // FreeBuy. Swapping them would run the wrong kind of purchase for the caller.
    services::seams().DictionaryBuy_FreeBuy = &DictionaryBuy::FreeBuy;
}

/// A chapter file's name by index; "" past its list, so a short file leaves a title blank.
std::string nameAt(const std::vector<std::string>& names, int index) {
    // The sign is tested before the cast, because a negative int turns into a huge unsigned
    // number. With three names, index 2 gives the last one, while 3 and -1 both give "".
    return index >= 0 && std::size_t(index) < names.size() ? names[std::size_t(index)] : std::string();
}

} // namespace

void installWordWheelHooks() {
    // core reaches the puzzle lists through this slot, so it can start their loading without
    // including a header from this folder.
    core::celueSeams().ReadPuzzle_init = [] { ReadPuzzle::init(); };
    auto& front = wordwheel_front::FrontSeams::get();
    front.ReadChapter_Langue = [](int language) {
        // The valid range is 0 to kLanguageCount - 1. A language of -1 or of kLanguageCount itself
        // gives an empty path instead of an index outside Langue.
        const bool known = language >= 0 && language < core::ShareClass::kLanguageCount;
        return known ? ReadChapter::Langue[std::size_t(language)] : std::string();
    };
    // The text arrives by value, so it can be moved into ReadChapter::sr without a second copy of
    // what may be a whole chapter file.
    front.ReadChapter_sr = [](std::optional<std::string> text) { ReadChapter::sr = std::move(text); };
    front.Generalfunction_isfinishPlay = [] { return Generalfunction::isfinishPlay(); };
    front.ReadPuzzle_coversCross = [] { return ReadPuzzle::coversCross(); };
    front.ReadChapter_packNow = [](int guan) { ReadChapter::packNow(guan); };
    front.ReadChapter_packValue = [](int pack) { return ReadChapter::packValue(pack); };
    // Page and pack names live in separate lists of possibly different lengths. Both go through
    // nameAt, so each index is checked against its own list.
    front.ReadChapter_pagename = [](int page) { return nameAt(ReadChapter::pagename, page); };
    front.ReadChapter_packname = [](int pack) { return nameAt(ReadChapter::packname, pack); };
    front.ReadChapter_read = [] { ReadChapter::read(); };
    // The return type is written out because a lambda would otherwise deduce a plain vector and
    // copy the whole word list on each call. The caller gets a view of the live list, which
    // changes when ReadPuzzle changes it.
    front.ReadPuzzle_levelword = []() -> const std::vector<std::string>& { return ReadPuzzle::levelword; };
    // The words are passed by reference, so the result of cipaixu is found in the caller's own
    // vector; a caller that still needs the old order must copy it first.
    front.Generalfunction_cipaixu = [](std::vector<std::string>& words) { Generalfunction::cipaixu(words); };
    front.Discount_Isopen = [] { Discount::Isopen(); };
    // The address is handed out, not a copy, so the front works on the same backevent that
    // Discount uses.
    front.Discount_backevent = [] { return &Discount::backevent; };
    front.suye_progress = [] {
        // The stage sizes index by the stage, which is only known once the tree was refreshed.
        suye::Refresh();
        // The four values are read together right after one Refresh, so they describe the same
        // moment of the tree. Later growth shows only when progress is asked for again.
        return wordwheel_front::TreeProgress{suye::Grownum, suye::lnum(), suye::lznum(), suye::Growsprite()};
    };
    core::shellSeams().GameMatch_canvasSize = [](platform::Vec2 size) { GameMatch::canvasSize = size; };
    // A canvas size kept from before a resize (made on another screen) would fit the next board
    // to the old shape: forgotten, the board measures its own canvas when it wakes.
    platform::Screen::sizeChanged().add(&GameMatch::canvasSize, [] { GameMatch::canvasSize = {}; });
    // Either the board or its xText can be absent; both cases come out as null, so the caller
    // needs just one test.
    seams().GameScene_xText = []() -> xsTextP* { return GameScene::single ? GameScene::single->xText.get() : nullptr; };
    // With no board the answer is false, which means "not solved". Callers can therefore ask at
    // any time, even from a scene without a board.
    seams().GameScene_sucflag = [] { return GameScene::single && GameScene::single->sucflag; };
    // The picture game has its own table, so the same answer is installed there a second time; a
    // change to the condition belongs in both lines.
    picturegame::PictureGameSeams::get().GameScene_sucflag = [] { return GameScene::single && GameScene::single->sucflag; };
    minigames::MiniGameSeams::get().Generalfunction_readZipTxt = [](const std::string& path) {
        return Generalfunction::readZipTxt(path);
    };
    minigames::MiniGameSeams::get().Theme_LeafAnim_play = [](platform::GameObject& object, bool grow) {
        // grow picks the direction: true plays Grow, false plays Degenerate. An object without a
        // Theme_LeafAnim is left alone, so the caller need not check for one.
        if (auto* leaf = object.getComponent<Theme_LeafAnim>()) grow ? leaf->Grow() : leaf->Degenerate();
    };
    front.GameScene_vstr = [](int n) -> std::optional<std::string> {
        const GameScene* board = GameScene::single.get();
        // nullopt means there is no such entry, which keeps it apart from an entry that is an
        // empty string. With five entries, n = 4 gives the last one and n = 5 gives nullopt.
        if (!board || n < 0 || std::size_t(n) >= board->vstr.size()) return std::nullopt;
        return board->vstr[std::size_t(n)];
    };
    front.GameScene_valuearr = [](int n) {
        std::vector<int> states;
        const GameScene* board = GameScene::single.get();
        if (!board || n < 0 || std::size_t(n) >= board->valuearr.size()) return states;
        // States come out in cell order as plain numbers, so a row with a revealed, a filled and
        // an empty cell gives {1, 2, 0}. A cell set to Filling shows up as 3. The list is a copy,
        // so it does not follow later changes on the board.
        for (const ValueParent* cell : board->valuearr[std::size_t(n)]) states.push_back(cell->Vtype);
        return states;
    };
    seams().finishparent_Open = [] { finishparent::Open(); };
    // A swipe is recognised by the shared list of keys: it counts as running while at least one
    // key is in that list, so the list must be emptied when a swipe ends.
    core::counterSeams().KeyParent_swiping = [] { return !KeyParent::keys.empty(); };
    // Both counters go up with each counted second, as neither listener checks which board is
    // open. Each listener is keyed by the address of its own counter, which keeps the two apart.
    services::jiluActivetime::secondCounted().add(&Game2Control::LevelTime, [] { ++Game2Control::LevelTime; });
    services::jiluActivetime::secondCounted().add(&CrossGame::LevelTime, [] { ++CrossGame::LevelTime; });
    // These four installers fill different slots, so their order among themselves does not matter.
    installReporterSeams();
    installRewardSeams();
    installAdSeams();
    installDefinitionSeams();
    addBoardScriptCommands();
}

// Gives each component type the name by which it is known to the type registry, with its base as
// the second template argument where one is named. Bases from this folder are registered before
// the types built on them, and a new type should keep to that order. The names are plain strings,
// so renaming a class does not rename its entry.
void registerWordWheelTypes() {
    platform::registerType<ValueParent, core::buttonevent>("ValueParent");
    platform::registerType<valueKeyarry>("valueKeyarry");
    platform::registerType<Vthemes, ValueParent>("Vthemes");
    platform::registerType<xsTextP>("xsTextP");
    platform::registerType<xtthems, xsTextP>("xtthems");
    platform::registerType<KeyParent>("KeyParent");
    platform::registerType<keyBtn, KeyParent>("keyBtn");
    platform::registerType<Kthemes, KeyParent>("Kthemes");
    platform::registerType<Theme_LeafAnim>("Theme_LeafAnim");
    platform::registerType<themebtn>("themebtn");
    platform::registerType<Buttonclick>("Buttonclick");
    platform::registerType<GameMatch>("GameMatch");
    platform::registerType<GameScene>("GameScene");
    platform::registerType<gameCtroP, GameScene>("gameCtroP");
    // This is the deepest chain of boards here: Game2Control builds on gameCtroP, which builds on
    // GameScene. CrossGame below builds on GameScene directly and gets nothing from gameCtroP.
    platform::registerType<Game2Control, gameCtroP>("Game2Control");
    platform::registerType<CrossGame, GameScene>("CrossGame");
    platform::registerType<GameSlect>("GameSlect");
    platform::registerType<HintshakeP>("HintshakeP");
    platform::registerType<hintBtnshake, HintshakeP>("hintBtnshake");
    platform::registerType<theme_hintshake, HintshakeP>("theme_hintshake");
    platform::registerType<hintScal>("hintScal");
    platform::registerType<Mulhint>("Mulhint");
    platform::registerType<themeHint>("themeHint");
    // finishparent is itself a core::tanchuang, so theme_finishpanl on the next line reaches that
    // base through it and names only finishparent.
    platform::registerType<finishparent, core::tanchuang>("finishparent");
    platform::registerType<theme_finishpanl, finishparent>("theme_finishpanl");
    platform::registerType<finishxuanz>("finishxuanz");
    platform::registerType<suye>("suye");
    platform::registerType<suyeM, suye>("suyeM");
    platform::registerType<jindu>("jindu");
    platform::registerType<BoardPieces>("BoardPieces");
    platform::registerType<GUIBezierPath>("GUIBezierPath");
    platform::registerType<sline>("sline");
    platform::registerType<Xline>("Xline");
    platform::registerType<lines>("lines");
    platform::registerType<tishi>("tishi");
    platform::registerType<guliimage>("guliimage");
    platform::registerType<guli>("guli");
    platform::registerType<Etextps>("Etextps");
    platform::registerType<Epanl, core::tanchuang>("Epanl");
    platform::registerType<Evaluepanl>("Evaluepanl");
    platform::registerType<huaciYd, core::tanchuang>("huaciYd");
    platform::registerType<hintyd, core::tanchuang>("hintyd");
    platform::registerType<FrogAndUFO>("FrogAndUFO");
    platform::registerType<Frogjump, FrogAndUFO>("Frogjump");
    // Despite the similar name, Frogyd is not part of the FrogAndUFO family like Frogjump; its
    // base is core::tanchuang.
    platform::registerType<Frogyd, core::tanchuang>("Frogyd");
    platform::registerType<Skiplevel, core::tanchuang>("Skiplevel");
    platform::registerType<NewSkipLevel, core::tanchuang>("NewSkipLevel");
    platform::registerType<buyKeyYd, core::tanchuang>("buyKeyYd");
    platform::registerType<Discount, core::tanchuang>("Discount");
    platform::registerType<lucktime>("lucktime");
    platform::registerType<Changelange, core::tanchuang>("Changelange");
    platform::registerType<helpParent, core::tanchuang>("helpParent");
    platform::registerType<theme_help, helpParent>("theme_help");
    // The base comes from the wordwheel_front folder, so theme_Pause below inherits from SettingP
    // through PauseParent.
    platform::registerType<PauseParent, wordwheel_front::SettingP>("PauseParent");
    platform::registerType<theme_Pause, PauseParent>("theme_Pause");
    platform::registerType<AskFrends>("AskFrends");
    platform::registerType<DictionaryBuy, core::tanchuang>("DictionaryBuy");
    platform::registerType<DictionaryPanl, core::tanchuang>("DictionaryPanl");
    platform::registerType<wordtype>("wordtype");
    platform::registerType<Wtext>("Wtext");
    platform::registerType<LevelDictionaryPanel, core::tanchuang>("LevelDictionaryPanel");
    platform::registerType<DictionaryItem>("DictionaryItem");
    platform::registerType<LevelDicBtnEvent>("LevelDicBtnEvent");
}

} // namespace wordwheel
