// levelgen: makes the word content of the game from the extracted word lists.
//   levelgen --sources DIR --resources DIR --themes FILE --blocklist DIR --wordnet DIR --dict DIR --emoji FILE [--check]
// --check writes nothing and fails when the committed content differs from what would be made.

#include "tools/content/ContentGenerator.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Log.hpp"

#include <iostream>
#include <map>

namespace {

std::map<std::string, std::string> parseArguments(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--check") options[flag] = "1";
        else if (i + 1 < argc) options[flag] = argv[++i];
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    auto options = parseArguments(argc, argv);
    for (const char* required : {"--sources", "--resources", "--themes", "--blocklist", "--wordnet", "--dict", "--emoji"}) {
        if (options.count(required)) continue;
        std::cerr << "usage: levelgen --sources DIR --resources DIR --themes FILE --blocklist DIR --wordnet DIR --dict DIR "
                     "--emoji FILE [--check]\n";
        return 2;
    }
    platform::Resources::setRoot(options["--resources"]);
    platform::Settings::load();
    const std::string password = platform::Settings::getString("content.archivePassword");
    if (password.empty()) {
        std::cerr << "levelgen: the settings hold no content.archivePassword\n";
        return 2;
    }
    const auto mode = options.count("--check") ? tools::ContentStore::Mode::Check : tools::ContentStore::Mode::Write;
    tools::ContentStore store(options["--resources"], password, mode);
    tools::ContentGenerator generator({options["--sources"], options["--themes"], options["--blocklist"], options["--wordnet"],
                                        options["--dict"], options["--emoji"]});
    const bool made = generator.run(store);
    for (const std::string& problem : store.problems()) std::cerr << "levelgen: " << problem << "\n";
    if (!made) return 1;
    if (mode == tools::ContentStore::Mode::Write) std::cout << "levelgen: " << store.written() << " files written\n";
    else if (store.problems().empty()) std::cout << "levelgen: the committed content is what the sources make\n";
    return store.problems().empty() ? 0 : 1;
}
