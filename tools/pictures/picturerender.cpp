// picturerender: renders the pictures the picture content names, for the build tree.
//   picturerender RESOURCES EMOJI_TABLE FONT OUT
// Writes OUT/original/<id>.webp for every level picture id of the level XML, OUT/Emoji_webp/<stem>.webp
// for every emoji of the table and OUT/DualImages/<word>_1.webp and _2.webp for every picture
// word, then OUT/rendered.stamp. Fails, naming it, on an emoji that does not shape to one glyph.

#include "tools/content/EmojiTable.hpp"
#include "tools/content/Level.hpp"
#include "tools/content/PictureContent.hpp"
#include "tools/content/RebusFinder.hpp"
#include "tools/content/WordBank.hpp"
#include "tools/pictures/PictureRenderer.hpp"

#include "platform/formats/Unicode.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

namespace tools::pictures {
namespace {

namespace fs = std::filesystem;

/// One picture to make: its file, the emoji it shows and whether it is a level picture.
struct Job {
    fs::path file;
    std::vector<const Emoji*> emoji;
    int side = 0; // 0: a level picture
};

/// The emoji of a picture id (stems joined by "__"), or an empty list when a stem is unknown.
std::vector<const Emoji*> emojiOf(const EmojiTable& table, const std::string& id) {
    std::vector<const Emoji*> emoji;
    for (std::size_t start = 0;;) {
        const std::size_t end = id.find("__", start);
        const Emoji* found = table.byStem(id.substr(start, end - start));
        if (!found) return {};
        emoji.push_back(found);
        if (end == std::string::npos) return emoji;
        start = end + 2;
    }
}

/// Every level picture id of the four level resources.
std::set<std::string> levelIds(const fs::path& resources) {
    std::set<std::string> ids;
    for (const std::string_view name : {PicturePaths::kEnglish, PicturePaths::kEnglishText, PicturePaths::kSpanish, PicturePaths::kQuiz}) {
        const std::string source = std::string(name) + ".xml";
        if (const auto levels = readPictureLevels(readFile(resources / source), source))
            for (const auto& entry : *levels) ids.insert(entry.second.id);
    }
    return ids;
}

bool plan(const fs::path& resources, const EmojiTable& table, const fs::path& out, std::vector<Job>& jobs) {
    bool sound = true;
    for (const std::string& id : levelIds(resources)) {
        auto emoji = emojiOf(table, id);
        if (emoji.empty() || emoji.size() > 4 || !EmojiTable::isSafeStem(emoji.front()->stem)) {
            std::cerr << "picturerender: the picture id \"" << id << "\" names no emoji of the table\n";
            sound = false;
            continue;
        }
        jobs.push_back({out / PicturePaths::kLevelPictures / (id + ".webp"), std::move(emoji), 0});
    }
    for (const Emoji& emoji : table.emoji())
        jobs.push_back({out / PicturePaths::kEmojiPictures / (emoji.stem + ".webp"), {&emoji}, PictureRenderer::kEmojiSide});
    const Blocklist none;
    const RebusFinder finder(table, none);
    for (const std::string& word : splitLines(readFile(resources / (std::string(PicturePaths::kPicWords) + ".txt")))) {
        const auto cuts = finder.splits(PictureLanguage::English, platform::Unicode::toLower(word), 2, 2);
        if (cuts.size() != 1) {
            std::cerr << "picturerender: the picture word " << word << " does not cut into two emoji in exactly one way\n";
            sound = false;
            continue;
        }
        for (const int half : {1, 2})
            jobs.push_back({out / PicturePaths::kHalfPictures / (PicturePaths::halfName(word, half) + ".webp"),
                            {cuts.front()[std::size_t(half - 1)].emoji}, PictureRenderer::kHalfSide});
    }
    return sound;
}

/// Renders the jobs from `next` on, one at a time; false with a message for each that fails.
bool work(const fs::path& font, const std::vector<Job>& jobs, std::atomic<std::size_t>& next, std::mutex& errors) {
    const EmojiFont emojiFont(font);
    const PictureRenderer renderer(emojiFont);
    bool sound = emojiFont.ok();
    for (std::size_t i = next++; i < jobs.size() && emojiFont.ok(); i = next++) {
        const Job& job = jobs[i];
        std::vector<std::string> texts;
        for (const Emoji* emoji : job.emoji) texts.push_back(emoji->text);
        const auto pixels = job.side == 0 ? renderer.level(texts) : renderer.single(texts.front(), job.side);
        const std::vector<std::uint8_t> bytes = pixels ? PictureRenderer::encode(*pixels, job.side == 0) : std::vector<std::uint8_t>{};
        std::ofstream file(job.file, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (pixels && !bytes.empty() && file) continue;
        const std::lock_guard lock(errors);
        for (const Emoji* emoji : job.emoji)
            if (!emojiFont.render(emoji->text)) std::cerr << "picturerender: the emoji " << emoji->stem << " does not shape to one glyph\n";
        std::cerr << "picturerender: cannot make " << job.file.string() << "\n";
        sound = false;
    }
    if (!emojiFont.ok()) std::cerr << "picturerender: " << font.string() << " is no colour bitmap font\n";
    return sound;
}

int run(const fs::path& resources, const fs::path& tablePath, const fs::path& font, const fs::path& out) {
    const auto started = std::chrono::steady_clock::now();
    const auto table = EmojiTable::load(tablePath);
    if (!table) return 1;
    for (const std::string_view folder : {PicturePaths::kLevelPictures, PicturePaths::kEmojiPictures, PicturePaths::kHalfPictures}) {
        fs::remove_all(out / folder);
        fs::create_directories(out / folder);
    }
    std::vector<Job> jobs;
    bool sound = plan(resources, *table, out, jobs);
    std::atomic<std::size_t> next{0};
    std::mutex errors;
    std::vector<std::thread> threads;
    std::vector<char> results(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8), 1);
    for (char& result : results) threads.emplace_back([&] { result = work(font, jobs, next, errors); });
    for (std::thread& thread : threads) thread.join();
    sound = sound && std::all_of(results.begin(), results.end(), [](char ok) { return ok; });
    if (!sound) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::ofstream(out / "rendered.stamp") << jobs.size() << " pictures\n";
    std::cout << "picturerender: " << jobs.size() << " pictures in " << seconds << " s\n";
    return 0;
}

} // namespace
} // namespace tools::pictures

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: picturerender RESOURCES EMOJI_TABLE FONT OUT\n";
        return 2;
    }
    return tools::pictures::run(argv[1], argv[2], argv[3], argv[4]);
}
