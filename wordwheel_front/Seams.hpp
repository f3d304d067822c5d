#pragma once
// What the letter-wheel front end asks of parts of the game that come later: the popup framework,
// the four-corner curtain, the letter-wheel ad controller, the definition purchase, the cloud-save
// popup, the chapter reader and the board base. Each owner installs its seam when it is built;
// tests install fakes. Until then every call gives its safe fallback through the seam:: calls
// below, and a player-visible action that is dropped is logged once.

#include "core/ShareClass.hpp"
#include "platform/ui/Sprite.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordwheel_front {

/// The word tree's stage and how far the player is in it, for the home's progress text.
struct TreeProgress {
    int stage = 0;             ///< growth stage, 19 = full grown (`Grownum`)
    int done = 0;              ///< leaves gathered in the stage (`lnum`)
    int size = 0;              ///< leaves the stage holds (`lznum`)
    platform::SpriteRef picture; ///< the stage's picture, null when not loaded (`Growsprite`)
};

/// The installed seams, one resettable block (all empty at process start).
struct FrontSeams {
    /// Opens a popup template by name over the dim panel, after a delay, with or without the appear animation; the popup framework installs it when built.
    std::function<void(const std::string& name, float delay, bool appear)> tanchuang_CreatPopupForName;
    /// The template name of the current popup, or nothing while none is current; the popup framework installs it when built.
    std::function<std::optional<std::string>()> tanchuang_nowPopupName;
    /// Runs the current popup's back action (`tyback`); the popup framework installs it when built.
    std::function<void()> tanchuang_tyback;
    /// Whether the letter-wheel ad controller's cover screen is up (`isADcovering`); the ad services install it when built.
    std::function<bool()> AD_isADcovering;
    /// The four-corner curtain's `state` (0 at rest, else moving or closed); the curtain installs it when built.
    std::function<int()> TransitionCtrl_state;
    /// Opens the definition purchase for a word with its hidden-letter list, or its definition panel without a list (`Open` of `DictionaryBuy`); the definition purchase installs it when built.
    std::function<void(const std::string& word, const std::optional<std::vector<int>>& hidden)> DictionaryBuy_Open;
    /// Opens the cloud-save popup in a view, 0 being the sign-in view (`open` of `FbSavepanl`); the cloud-save popups install it when built.
    std::function<void(int type)> FbSavepanl_open;
    /// The resource path of a language's chapter-name text (`Langue` of `ReadChapter`); the chapter reader installs it when built.
    std::function<std::string(int language)> ReadChapter_Langue;
    /// Keeps the loaded chapter-name text, nothing when none loaded, as `sr` of `ReadChapter`; the chapter reader installs it when built.
    std::function<void(std::optional<std::string> text)> ReadChapter_sr;
    /// Word n of the running board (`vstr`), nothing when the board has no such word; the board base installs it when built.
    std::function<std::optional<std::string>(int n)> GameScene_vstr;
    /// Whether every level of the current language and mode is finished (`isfinishPlay` of `Generalfunction`); the level tables install it.
    std::function<bool()> Generalfunction_isfinishPlay;
    /// Whether the loaded crossword table holds every crossword level of the current language (`coversCross` of `ReadPuzzle`); the letter-wheel module installs it.
    std::function<bool()> ReadPuzzle_coversCross;
    /// The home's start-up steps, each true when it opened its popup: the forced update (`ForcedUpdate` of `gengxpanl`), the daily gift (`giftday` of `giftPanl`), the level-complete tip (`open` of `finishtishi`), the level offer (`Open` of `LevelSpecial`), the update reminder (`gxts` of `gengxpanl`) and the weekend-quest introduction (`open` of `WeekendYd`); each owner installs its own.
    std::function<bool()> gengxpanl_ForcedUpdate, giftPanl_giftday, finishtishi_open, LevelSpecial_Open, gengxpanl_gxts, WeekendYd_open;
    /// The hint discount's start-up step (`Isopen` of `Discount`), which raises its `backevent` while no dim panel is shown; the board installs it.
    std::function<void()> Discount_Isopen;
    /// The hint discount's `backevent`; the board installs it.
    std::function<core::DelSendMsg*()> Discount_backevent;
    /// The letter-wheel ad controller's pause kind (`pauseType` of `AD`, 1 = the store page was opened); the ad services install it when built.
    std::function<int()> AD_pauseType;
    /// The word tree refreshed from the store and read (`Refresh`, `Grownum`, `lnum`, `lznum`, `Growsprite` of `suye`); the board installs it.
    std::function<TreeProgress()> suye_progress;
    /// The states (`Vtype`, 0 hidden) of word n's cells in letter order (`valuearr`); the board base installs it when built.
    std::function<std::vector<int>(int n)> GameScene_valuearr;
    /// Sets `Pack` of the shared state to the pack of level guan, -1 being the first unfinished level (`packNow` of `ReadChapter`); the chapter reader installs it.
    std::function<void(int guan)> ReadChapter_packNow;
    /// {first level index, level count} of a pack (`packValue` of `ReadChapter`); the chapter reader installs it.
    std::function<std::pair<int, int>(int pack)> ReadChapter_packValue;
    /// Page and pack names by index, "" past the loaded list (`pagename`, `packname` of `ReadChapter`); the chapter reader installs them.
    std::function<std::string(int index)> ReadChapter_pagename, ReadChapter_packname;
    /// Re-reads the chapter names and wheel sizes of the current language and mode (`read` of `ReadChapter`); the chapter reader installs it.
    std::function<void()> ReadChapter_read;
    /// The normal levels' word lines, level k's words joined by ";" (`levelword` of `ReadPuzzle`); the level tables install it.
    std::function<const std::vector<std::string>&()> ReadPuzzle_levelword;
    /// Sorts words shortest first, equal lengths in the language's order (`cipaixu` of `Generalfunction`); the level tables install it.
    std::function<void(std::vector<std::string>& words)> Generalfunction_cipaixu;
    /// Opens the mini-game chooser (`Open` of `MiniGameSelect`); the mini-game chooser installs it when built.
    std::function<void()> MiniGameSelect_Open;
    /// The stars won on today's day record of the daily calendar (`GetDayNow` of `DailySave`); the daily calendar installs it when built.
    std::function<int()> DailySave_GetDayNow;
    /// Whether a monthly star chest waits to be opened (`haveCoinmonth` of `DailySave`); the daily calendar installs it when built.
    std::function<bool()> DailySave_haveCoinmonth;

    /// The seams in use.
    static FrontSeams& get();
};

/// The calls through the seams, each with its fallback when the seam is empty.
namespace seam {

/// Opens a popup by template name; without the popup framework nothing opens (logged once).
void tanchuang_CreatPopupForName(const std::string& name, float delay, bool appear);
/// The current popup's template name; none without the popup framework.
std::optional<std::string> tanchuang_nowPopupName();
/// The current popup's back action; nothing without the popup framework.
void tanchuang_tyback();
/// Whether an ad covers the screen; false without the ad controller.
bool AD_isADcovering();
/// The curtain's state; 0 (at rest) without the curtain.
int TransitionCtrl_state();
/// Opens a word's definition; nothing without the definitions (logged once).
void DictionaryBuy_Open(const std::string& word, const std::optional<std::vector<int>>& hidden);
/// Opens the cloud-save popup; nothing without it (logged once).
void FbSavepanl_open(int type);
/// A language's chapter-name resource path; empty without the chapter reader.
std::string ReadChapter_Langue(int language);
/// Hands a loaded chapter-name text to the chapter reader; dropped without it (logged once).
void ReadChapter_sr(std::optional<std::string> text);
/// Word n of the running board; none without the board.
std::optional<std::string> GameScene_vstr(int n);
/// The cell states of word n; none without the board.
std::vector<int> GameScene_valuearr(int n);
/// Whether the current language and mode are played through; false without the level tables.
bool Generalfunction_isfinishPlay();
/// Whether crossword levels are at hand for the current language; false without the level tables.
bool ReadPuzzle_coversCross();
/// Runs one start-up step of the home; false (nothing opened) when its owner is not built.
bool startStep(const std::function<bool()>& step);
/// The hint discount's start-up step; nothing without the board.
void Discount_Isopen();
/// The hint discount's `backevent`; none without the board.
core::DelSendMsg* Discount_backevent();
/// The ad controller's pause kind; 0 without the ad services.
int AD_pauseType();
/// The word tree's progress; none without the board.
std::optional<TreeProgress> suye_progress();
/// Sets `Pack` to the pack of a level; `Pack` 0 without the chapter reader (logged once).
void ReadChapter_packNow(int guan);
/// A pack's first level and level count; {0, 0} without the chapter reader.
std::pair<int, int> ReadChapter_packValue(int pack);
/// A page's name; "" without the chapter reader or past its list.
std::string ReadChapter_pagename(int page);
/// A pack's name; "" without the chapter reader or past its list.
std::string ReadChapter_packname(int pack);
/// Re-reads the chapter names; nothing without the chapter reader.
void ReadChapter_read();
/// The normal levels' word lines; none without the level tables.
const std::vector<std::string>& ReadPuzzle_levelword();
/// Sorts a level's words as the board does; left in their order without the level tables.
void Generalfunction_cipaixu(std::vector<std::string>& words);
/// Opens the mini-game chooser; nothing without it (logged once).
void MiniGameSelect_Open();
/// Today's daily stars; 0 without the daily calendar.
int DailySave_GetDayNow();
/// Whether a monthly star chest waits; false without the daily calendar.
bool DailySave_haveCoinmonth();
/// Plays a letter-wheel sound effect through the shared state's sound hook (0 is the click).
void PlaySound_playsound(int index);

} // namespace seam
} // namespace wordwheel_front
