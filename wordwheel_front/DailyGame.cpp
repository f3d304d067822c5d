#include "wordwheel_front/DailyGame.hpp"

#include "platform/engine/Log.hpp"
#include "wordwheel_front/Seams.hpp"

#include <vector>

namespace wordwheel_front {
namespace {

/// The indexes (from 0) of the cells whose letter is still hidden (state 0).
std::vector<int> hiddenLetters(const std::vector<int>& cellStates) {
    std::vector<int> hidden;
    for (std::size_t i = 0; i < cellStates.size(); ++i)
        if (cellStates[i] == 0) hidden.push_back(int(i));
    return hidden;
}

} // namespace

void DailyGame::CiJieshi(int n) {
    // The word is looked up first, so that a bad index never closes the guide for nothing.
    const std::optional<std::string> word = seam::GameScene_vstr(n);
    if (!word) {
        platform::Log::warning("daily board: no word " + std::to_string(n) + " to define");
        return;
    }
    if (const std::optional<std::string> popup = seam::tanchuang_nowPopupName()) {
        if (*popup != kDefinitionGuide) return;
        seam::tanchuang_tyback();
        seam::DictionaryBuy_Open(*word, std::nullopt);
        return;
    }
    seam::DictionaryBuy_Open(*word, hiddenLetters(seam::GameScene_valuearr(n)));
}

void DailyGame::bind(platform::TypeBuilder<DailyGame>& b) { b.method("CiJieshi", &DailyGame::CiJieshi); }

} // namespace wordwheel_front
