#include "wordwheel/WordWheelModule.hpp"

#include "core/CelueSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/ShellSeams.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "wordwheel/BoardPieces.hpp"
#include "wordwheel/BoardScriptCommands.hpp"
#include "wordwheel/Buttonclick.hpp"
#include "wordwheel/GameMatch.hpp"
#include "wordwheel/GUIBezierPath.hpp"
#include "wordwheel/Xline.hpp"
#include "wordwheel/lines.hpp"
#include "wordwheel/sline.hpp"
#include "wordwheel/KeyParent.hpp"
#include "wordwheel/Kthemes.hpp"
#include "wordwheel/Theme_LeafAnim.hpp"
#include "wordwheel/keyBtn.hpp"
#include "wordwheel/themebtn.hpp"
#include "wordwheel/ReadChapter.hpp"
#include "wordwheel/ReadPuzzle.hpp"
#include "wordwheel/ValueParent.hpp"
#include "wordwheel/valueKeyarry.hpp"
#include "wordwheel/Vthemes.hpp"
#include "wordwheel/xsTextP.hpp"
#include "wordwheel/xtthems.hpp"
#include "wordwheel_front/Seams.hpp"

namespace wordwheel {

void installWordWheelHooks() {
    core::celueSeams().ReadPuzzle_init = [] { ReadPuzzle::init(); };
    auto& front = wordwheel_front::FrontSeams::get();
    front.ReadChapter_Langue = [](int language) {
        const bool known = language >= 0 && language < core::ShareClass::kLanguageCount;
        return known ? ReadChapter::Langue[std::size_t(language)] : std::string();
    };
    front.ReadChapter_sr = [](std::optional<std::string> text) { ReadChapter::sr = std::move(text); };
    core::shellSeams().GameMatch_canvasSize = [](platform::Vec2 size) { GameMatch::canvasSize = size; };
    addBoardScriptCommands();
}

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
    platform::registerType<BoardPieces>("BoardPieces");
    platform::registerType<GUIBezierPath>("GUIBezierPath");
    platform::registerType<sline>("sline");
    platform::registerType<Xline>("Xline");
    platform::registerType<lines>("lines");
}

} // namespace wordwheel
