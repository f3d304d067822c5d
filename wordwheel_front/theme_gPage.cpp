/*
 * Fills one part of the level list: title, position and size first, then a row per level. The rows
 * become children of the part's area, and each is handed its level index, from which theme_gL
 * works out the row's state.
 */
#include "wordwheel_front/theme_gPage.hpp"

#include "core/LanguageService.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/LevelListLayout.hpp"
#include "wordwheel_front/theme_gL.hpp"

#include <array>

namespace wordwheel_front {

void theme_gPage::bind(platform::TypeBuilder<theme_gPage>& b) {
    b.field("rect", &theme_gPage::rect).field("gl", &theme_gPage::gl).field("title", &theme_gPage::title);
}

void theme_gPage::init(int start, int num, int Part) {
    static constexpr std::array<const char*, 4> kLetters{" A", " B", " C", " D"};
    if (title) {
        const std::string part = core::LanguageService::Instance().GetStringByKey("Part", "");
        // Part 2 gets the suffix " C"; an index outside 0 to 3 shows the bare word without a
        // letter.
        title->setText(part + (Part >= 0 && Part < 4 ? kLetters[std::size_t(Part)] : ""));
    }
    // Without rect the component's own transform serves as the area and as the parent of the rows.
    platform::RectTransform& area = rect ? rect->transform() : transform();
    area.setAnchoredPosition({0, float(LevelListLayout::partY(Part, num))});
    area.setSize({float(LevelListLayout::kWidth), float(LevelListLayout::partHeight(num))});
    if (!gl) {
        platform::Log::error("level list: the part template has no row template; part " + std::to_string(Part) + " stays empty");
        return;
    }
    for (int i = 0; i < num; ++i) {
        platform::GameObject* object = platform::instantiate(*gl, &area.gameObject());
        theme_gL* row = object ? object->getComponent<theme_gL>() : nullptr;
        if (!row) {
            platform::Log::error("level list: the row template carries no theme_gL; part " + std::to_string(Part) +
                                 " stops at row " + std::to_string(i));
            return;
        }
        object->setName("Level" + std::to_string(start + i));
        object->transform().setLocalScale({1, 1, 1});
        object->transform().setAnchoredPosition({0, float(LevelListLayout::rowY(i))});
        // With start 10 and num 5 the rows get the indices 10 to 14; the last one, at i = 4, then
        // hides its divider because no row follows it.
        row->init(start + i);
        if (i == num - 1 && row->xian) row->xian->setActive(false);
    }
}

} // namespace wordwheel_front
