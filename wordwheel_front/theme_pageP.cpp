/*
 * Fills one page of the pack list from its number alone, with PackListLayout giving the place and
 * the range of packs.
 */
#include "wordwheel_front/theme_pageP.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "wordwheel_front/PackListLayout.hpp"
#include "wordwheel_front/Seams.hpp"
#include "wordwheel_front/theme_pL.hpp"

namespace wordwheel_front {

void theme_pageP::bind(platform::TypeBuilder<theme_pageP>& b) {
    b.field("titleT", &theme_pageP::titleT).field("pagel", &theme_pageP::pagel);
}

void theme_pageP::setNum(int num) {
    if (titleT) titleT->setText(seam::ReadChapter_pagename(num));
    transform().setAnchoredPosition({0, float(PackListLayout::pageY(num))});
    const int first = PackListLayout::firstPack(num);
    const int slots = PackListLayout::tileSlots(num);
    for (std::size_t i = 0; i < pagel.size(); ++i) {
        theme_pL* tile = pagel[i].get();
        // An empty reference still uses up its pack number, so later tiles keep theirs.
        if (!tile) continue;
        const int pack = first + int(i);
        // The slot limit hides spare tiles on the short first page, the pack count those past the
        // end: with 8 packs, a four-slot page starting at pack 6 shows two.
        const bool shown = int(i) < slots && pack < core::ShareClass::Packnum();
        tile->gameObject().setActive(shown);
        // Hidden tiles skip this, so init gets no pack number at or above Packnum().
        if (shown) tile->init(pack);
    }
}

} // namespace wordwheel_front
