/*
 * Forwards front-end calls to std::function slots that other parts fill, so the front end can run
 * while some owners are absent. A wrapper looks its slot up when called and tests it first, since
 * calling an empty std::function throws. An empty slot gives a neutral result such as 0, false or
 * an empty string, and some dropped actions are also reported. Sounds use a hook of the shared
 * state instead, and start-up steps are handed in by the caller.
 */
#include "wordwheel_front/Seams.hpp"

#include "core/MissingService.hpp"
#include "core/ShareClass.hpp"
#include "platform/engine/Statics.hpp"

namespace wordwheel_front {

FrontSeams& FrontSeams::get() { return platform::staticState<FrontSeams>(); }

namespace seam {

void tanchuang_CreatPopupForName(const std::string& name, float delay, bool appear) {
    // Bound by reference so the stored function is called in place and not copied.
    if (auto& open = FrontSeams::get().tanchuang_CreatPopupForName) {
        open(name, delay, appear);
        return;
    }
    core::reportMissingService("tanchuang_CreatPopupForName", "the popup \"" + name + "\" is not shown");
}

std::optional<std::string> tanchuang_nowPopupName() {
    auto& current = FrontSeams::get().tanchuang_nowPopupName;
    // No value can mean no framework or no popup open; DailyGame::CiJieshi treats both as free to
    // open the definition.
    return current ? current() : std::nullopt;
}

void tanchuang_tyback() {
    if (auto& back = FrontSeams::get().tanchuang_tyback) back();
}

bool AD_isADcovering() {
    auto& covering = FrontSeams::get().AD_isADcovering;
    return covering && covering();
}

int TransitionCtrl_state() {
    auto& state = FrontSeams::get().TransitionCtrl_state;
    // The fallback equals the resting state, so a missing curtain does not look like a busy one.
    return state ? state() : 0;
}

void DictionaryBuy_Open(const std::string& word, const std::optional<std::vector<int>>& hidden) {
    if (auto& open = FrontSeams::get().DictionaryBuy_Open) {
        // `hidden` passes through untouched, because no list (the guide was up) and an empty list
        // (no letter hidden) are different requests.
        open(word, hidden);
        return;
    }
    core::reportMissingService("DictionaryBuy_Open", "the definition of \"" + word + "\" is not shown");
}

void FbSavepanl_open(int type) {
    if (auto& open = FrontSeams::get().FbSavepanl_open) {
        open(type);
        return;
    }
    core::reportMissingService("FbSavepanl_open", "the cloud-save popup is not shown");
}

std::string ReadChapter_Langue(int language) {
    auto& langue = FrontSeams::get().ReadChapter_Langue;
    return langue ? langue(language) : std::string();
}

void ReadChapter_sr(std::optional<std::string> text) {
    if (auto& keep = FrontSeams::get().ReadChapter_sr) {
        keep(std::move(text));
        return;
    }
    core::reportMissingService("ReadChapter_sr", "the chapter names are not kept");
}

std::optional<std::string> GameScene_vstr(int n) {
    auto& word = FrontSeams::get().GameScene_vstr;
    // On no value, CiJieshi stops with a warning before it touches an open guide.
    return word ? word(n) : std::nullopt;
}

std::vector<int> GameScene_valuearr(int n) {
    auto& cells = FrontSeams::get().GameScene_valuearr;
    return cells ? cells(n) : std::vector<int>();
}

bool Generalfunction_isfinishPlay() {
    auto& finished = FrontSeams::get().Generalfunction_isfinishPlay;
    return finished && finished();
}

bool ReadPuzzle_coversCross() {
    auto& covers = FrontSeams::get().ReadPuzzle_coversCross;
    return covers && covers();
}

// An empty step and a step that opened nothing both give false, so the caller cannot tell them
// apart.
bool startStep(const std::function<bool()>& step) { return step && step(); }

void Discount_Isopen() {
    if (auto& open = FrontSeams::get().Discount_Isopen) open();
}

core::DelSendMsg* Discount_backevent() {
    auto& event = FrontSeams::get().Discount_backevent;
    // Callers must test for null before they add or remove a listener.
    return event ? event() : nullptr;
}

int AD_pauseType() {
    auto& kind = FrontSeams::get().AD_pauseType;
    return kind ? kind() : 0;
}

std::optional<TreeProgress> suye_progress() {
    auto& progress = FrontSeams::get().suye_progress;
    // The slot returns a plain TreeProgress, so it is wrapped by name: the conditional operator
    // finds no common type for TreeProgress and std::nullopt.
    return progress ? std::optional<TreeProgress>(progress()) : std::nullopt;
}

void ReadChapter_packNow(int guan) {
    if (auto& packNow = FrontSeams::get().ReadChapter_packNow) {
        packNow(guan);
        return;
    }
    // `guan` is ignored here; writing 0 keeps a pack from an earlier visit from staying selected.
    core::ShareClass::Pack = 0;
    core::reportMissingService("ReadChapter_packNow", "the lists start at the first pack");
}

std::pair<int, int> ReadChapter_packValue(int pack) {
    auto& value = FrontSeams::get().ReadChapter_packValue;
    // A count of 0 makes LevelListLayout::parts return no parts and height 0, so the fallback
    // describes an empty list.
    return value ? value(pack) : std::pair<int, int>{0, 0};
}

std::string ReadChapter_pagename(int page) {
    auto& name = FrontSeams::get().ReadChapter_pagename;
    return name ? name(page) : std::string();
}

std::string ReadChapter_packname(int pack) {
    auto& name = FrontSeams::get().ReadChapter_packname;
    return name ? name(pack) : std::string();
}

void ReadChapter_read() {
    if (auto& read = FrontSeams::get().ReadChapter_read) read();
}

const std::vector<std::string>& ReadPuzzle_levelword() {
    // The function returns a reference, so the empty fallback has to outlive the call; a static
    // does.
    static const std::vector<std::string> kNone;
    auto& words = FrontSeams::get().ReadPuzzle_levelword;
    // Both branches are const lvalues of one type, so this yields a reference to the list itself,
    // not to a temporary copy.
    return words ? words() : kNone;
}

void Generalfunction_cipaixu(std::vector<std::string>& words) {
    if (auto& sort = FrontSeams::get().Generalfunction_cipaixu) sort(words);
}

void MiniGameSelect_Open() {
    if (auto& open = FrontSeams::get().MiniGameSelect_Open) {
        open();
        return;
    }
    core::reportMissingService("MiniGameSelect_Open", "the mini-game chooser is not shown");
}

int DailySave_GetDayNow() {
    auto& stars = FrontSeams::get().DailySave_GetDayNow;
    return stars ? stars() : 0;
}

bool DailySave_haveCoinmonth() {
    auto& waiting = FrontSeams::get().DailySave_haveCoinmonth;
    return waiting && waiting();
}

void PlaySound_playsound(int index) {
    // This hook belongs to ShareClass, so replacing the slots of FrontSeams does not change or
    // silence the sounds.
    if (auto& play = core::ShareClass::hooks.playSound) play(index);
}

} // namespace seam
} // namespace wordwheel_front
