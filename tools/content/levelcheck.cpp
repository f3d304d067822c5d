// levelcheck: validates the word content shipped in a resource folder, and the picture content
// with the pictures the build rendered for it.
//   levelcheck RESOURCES RENDERED EMOJI_TABLE WORDNET BLOCKLIST
// Prints every problem and fails when there is one.

#include "tools/content/ContentCheck.hpp"
#include "tools/content/PictureCheck.hpp"
#include "tools/content/WordBank.hpp"
#include "tools/content/WordNet.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: levelcheck RESOURCES RENDERED EMOJI_TABLE WORDNET BLOCKLIST\n";
        return 2;
    }
    platform::Resources::setRoot(argv[1]);
    platform::Settings::load();
    const std::string password = platform::Settings::getString("content.archivePassword");
    std::vector<std::string> counts;
    std::vector<std::string> problems = tools::ContentCheck::check(argv[1], password, &counts);
    for (const std::string& count : counts) std::cout << "levelcheck: " << count << "\n";
    const auto table = tools::EmojiTable::load(argv[3]);
    const auto wordnet = tools::WordNet::load(argv[4]);
    if (!table || !wordnet) {
        std::cerr << "levelcheck: the emoji table or WordNet cannot be read\n";
        return 2;
    }
    const auto blocklist = tools::Blocklist::load(argv[5], {});
    const auto synonyms = [&](std::string_view a, std::string_view b) { return wordnet->synonyms(a, b); };
    const std::vector<std::string> pictures = tools::PictureCheck(*table, synonyms, blocklist).check(argv[1], argv[2]);
    problems.insert(problems.end(), pictures.begin(), pictures.end());
    for (const std::string& problem : problems) std::cerr << "levelcheck: " << problem << "\n";
    if (problems.empty()) std::cout << "levelcheck: the word and picture content is sound\n";
    return problems.empty() ? 0 : 1;
}
