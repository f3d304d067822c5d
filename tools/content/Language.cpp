/*
 * Holds the fixed table of languages and the arithmetic that divides their levels into chapters.
 * Index 0 has a chapter layout of its own and the other languages share a second one. chapterOf
 * and chapterRange are inverses built from the same boundaries, so a change to one needs the
 * matching change in the other and in the table's level and chapter counts.
 */
#include "tools/content/Language.hpp"

#include <string>

namespace tools {

std::string Language::listPath(std::string_view list) const {
    // The folder is "English/" for all languages and the prefix tells them apart: German's answer
    // list is "English/de_levelword".
    return "English/" + std::string(prefix) + std::string(list);
}

// Integer division finds the chapter within a band of equal chapters. For index 0, level 954 gives
// 919 / 20 + 4 = 49 and level 955 opens chapter 50.
int Language::chapterOf(int level) const {
    if (index == 0) {
        if (level < 10) return level / 5;
        if (level < 20) return 2;
        if (level < 35) return 3;
        if (level < 955) return (level - 35) / 20 + 4;
        return (level - 955) / 40 + 50;
    }
    if (level < 5) return 0;
    if (level < 165) return (level - 5) / 10 + 1;
    if (level < 365) return (level - 165) / 20 + 17;
    return (level - 365) / 30 + 27;
}

std::pair<int, int> Language::chapterRange(int chapter) const {
    if (index == 0) {
        if (chapter < 2) return {5 * chapter, 5};
        if (chapter == 2) return {10, 10};
        if (chapter == 3) return {20, 15};
        if (chapter < 50) return {20 * chapter - 45, 20};
        // Chapter 50 starts at 2000 - 1045 = 955, as in chapterOf. The last English chapter, 98,
        // starts at 2875 and ends at the table's 2915 levels.
        return {40 * chapter - 1045, 40};
    }
    if (chapter == 0) return {0, 5};
    if (chapter < 17) return {10 * chapter - 5, 10};
    if (chapter < 27) return {20 * chapter - 175, 20};
    return {30 * chapter - 445, 30};
}

int Language::pages() const {
    // Needs at least two chapters. With 99 chapters 97 remain, filling 24 pages and starting one
    // more, so the result is 26.
    const int rest = chapters - 2;
    return 1 + rest / 4 + (rest % 4 > 0 ? 1 : 0);
}

const std::array<Language, 17>& languages() {
    using enum Script;
    // A row's position must equal its index field, since callers look languages up by index. The
    // table is built on first use and lives until the program ends.
    static const std::array<Language, 17> table{{
        {0, "English", "en_", "English/English_chapter", 2915, 99, Cased, 3},
        {1, "German", "de_", "German/de_chapters", 1475, 64, Cased, 3},
        {2, "French", "fr_", "French/fr_chapters", 1235, 56, Cased, 3},
        {3, "Italy", "it_", "Italy/it_chapters", 995, 48, Cased, 3},
        {4, "Spain", "es_", "Spain/es_chapters", 935, 46, Cased, 3},
        {5, "Holland", "nl_", "Holland/nl_chapters", 995, 48, Cased, 3},
        {6, "Denmark", "da_", "Denmark/dk_chapters", 995, 48, Cased, 3},
        {7, "Portuguesa", "pt_", "Portuguesa/po_chapters", 995, 48, Cased, 3},
        {8, "Polish", "pl_", "Polish/pol_chapters", 875, 44, Cased, 3},
        {9, "Svenska", "se_", "Svenska/se_chapters", 935, 46, Cased, 3},
        {10, "Hungary", "hu_", "Hungary/hu_chapters", 995, 48, Cased, 3},
        {11, "Czech", "cs_", "Czech/cs_chapters", 995, 48, Cased, 3},
        {12, "Norge", "no_", "Norge/no_chapters", 935, 46, Cased, 3},
        {13, "Finland", "fi_", "Finland/fi_chapters", 935, 46, Cased, 3},
        {14, "Japanese", "jp_", "Japanese/jp_chapters", 1325, 59, Hiragana, 2},
        {15, "Russian", "ru_", "Russian/ru_chapters", 485, 31, Cased, 3},
        {16, "Thailand", "th_", "Thailand/th_chapters", 635, 36, Thai, 3},
    }};
    return table;
}

} // namespace tools
