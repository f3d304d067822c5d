// levelcheck: validates the word content shipped in a resource folder.
//   levelcheck RESOURCES
// Prints every problem and fails when there is one.

#include "tools/content/ContentCheck.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: levelcheck RESOURCES\n";
        return 2;
    }
    platform::Resources::setRoot(argv[1]);
    platform::Settings::load();
    const std::string password = platform::Settings::getString("content.archivePassword");
    const std::vector<std::string> problems = tools::ContentCheck::check(argv[1], password);
    for (const std::string& problem : problems) std::cerr << "levelcheck: " << problem << "\n";
    if (problems.empty()) std::cout << "levelcheck: the word content of every language is sound\n";
    return problems.empty() ? 0 : 1;
}
