// Resource paths, lookup by name without extension, the root's confinement and the caches.

#include "platform/assets/Resources.hpp"
#include "platform/engine/Statics.hpp"
#include "tests/support/TestWorld.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace platform::test {
namespace {

namespace fs = std::filesystem;

/// A fresh resource root inside the test's temporary folder.
class ResourcesTest : public WorldTest {
protected:
    // Each test starts on an empty root of its own. Files a test writes before its first lookup in
    // a folder are visible to it; a folder already looked up keeps its old listing until setRoot
    // is called again.
    void SetUp() override {
        root = world.dataDir() / "resources";
        fs::create_directories(root);
        Resources::setRoot(root);
    }
    /// Writes a file under the root (or anywhere, given an absolute path).
    void write(const fs::path& path, const std::string& text) {
        // The absolute form lets a test plant files beside the root, such as secret.txt in the
        // data folder, that lookups must not reach.
        const fs::path file = path.is_absolute() ? path : root / path;
        fs::create_directories(file.parent_path());
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a lookup can read it.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Returns a count rather than a yes or no, so that a test can demand exactly one line. The
    // level is compared again inside the loop, so the result holds whether or not logLines(level)
    // also returns lines of other levels.
    int linesMentioning(LogLevel level, std::string_view text) const {
        int count = 0;
        for (const LogLine& line : world.logLines(level))
            if (line.level == level && line.text.find(text) != std::string::npos) ++count;
        return count;
    }
    fs::path root;
};

// An empty expected means the path must be refused. shownInLog stays empty for accepted paths,
// which must not be mentioned in a warning at all.
struct NormalizeCase {
    std::string path;
    std::optional<std::string> expected;
    std::string shownInLog; // how a refusal names the path
};

TEST_F(ResourcesTest, NormalizeAcceptsRelativePathsAndRefusesEscapes) {
    // The first six are accepted: backslashes separate like slashes, empty and "." segments
    // vanish, so "a/./b/." gives "a/b", and dots within a longer segment are plain characters. The
    // others are refused: a ".." segment at any position, even in "a/../b" which would stay
    // inside, a leading separator, a drive prefix, and paths with nothing left, such as "./". The
    // last case passes its length of 3 because the string would otherwise end at the NUL, which
    // the log must show as a backslash and a zero.
    const std::vector<NormalizeCase> cases = {
        {"Config\\BeanConfig", "Config/BeanConfig", ""},
        {"a//b/", "a/b", ""},
        {"./a", "a", ""},
        {"a/./b/.", "a/b", ""},
        {"a\\\\b\\", "a/b", ""},
        {"a..b/..c", "a..b/..c", ""},
        {"..", std::nullopt, "\"..\""},
        {"a/../b", std::nullopt, "a/../b"},
        {"a\\..\\b", std::nullopt, "a\\..\\b"},
        {"/etc/passwd", std::nullopt, "/etc/passwd"},
        {"\\\\server\\share", std::nullopt, "\\\\server\\share"},
        {"C:\\x", std::nullopt, "C:\\x"},
        {"c:x", std::nullopt, "c:x"},
        {"", std::nullopt, "\"\""},
        {".", std::nullopt, "\".\""},
        {"./", std::nullopt, "\"./\""},
        {std::string("a\0b", 3), std::nullopt, "a\\0b"},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE("path \"" + c.shownInLog + "\" / " + c.path);
        // Without this, the warning of an earlier refusal would spoil the counts of the next case.
        world.clearLog();
        EXPECT_EQ(Resources::normalize(c.path), c.expected);
        if (c.expected) {
            EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
        } else {
            EXPECT_EQ(linesMentioning(LogLevel::Warning, c.shownInLog), 1);
        }
    }
}

// The files really exist, so an empty result can only come from the refusal and not from a plain
// miss.
TEST_F(ResourcesTest, RefusedPathsReadNothingEvenWhenTheFileExists) {
    write(world.dataDir() / "secret.txt", "secret");
    write("Config/a.txt", "inside");
    EXPECT_EQ(Resources::loadText("../secret"), "");
    EXPECT_EQ(Resources::loadText("Config/../../secret"), "");
    EXPECT_TRUE(Resources::loadBytes((world.dataDir() / "secret.txt").string()).empty());
    // This path would end inside the root, at a file that is there. It is still refused, because
    // the ".." segment itself is what counts, not where the path ends up.
    EXPECT_FALSE(Resources::exists("Config/../Config/a"));
    // The control: the same file is readable by a path without "..".
    EXPECT_EQ(Resources::loadText("Config\\a"), "inside");
}

// The names asked for here are all well formed, so normalize has nothing to object to. The refusal
// has to come from where the links lead.
TEST_F(ResourcesTest, SymlinksLeadingOutOfTheRootAreRefused) {
    write(world.dataDir() / "outside/Leak.txt", "secret");
    write("Config/Kept.txt", "kept");
    write("Real/Inner.txt", "inner");
    fs::create_symlink(world.dataDir() / "outside/Leak.txt", root / "Config/Leak.txt");
    // Here the way out is a folder in the middle of the path, while Config/Leak.txt leaves by its
    // last part. Both must be caught.
    fs::create_directory_symlink(world.dataDir() / "outside", root / "Linked");
    fs::create_symlink(root / "Real/Inner.txt", root / "Config/Alias.txt");

    EXPECT_EQ(Resources::loadText("Config/Leak"), "");
    EXPECT_FALSE(Resources::exists("Config/Leak"));
    EXPECT_EQ(Resources::loadText("Linked/Leak"), "");
    EXPECT_TRUE(world.logged("\"Config/Leak\" refused: it leads outside the resource folder"));
    EXPECT_TRUE(world.logged("\"Linked/Leak\" refused: it leads outside the resource folder"));
    // A link that stays inside the root is an ordinary resource.
    EXPECT_EQ(Resources::loadText("Config/Alias"), "inner");

    using Entry = std::pair<std::string, std::string>;
    // Loading a whole folder applies the same rule file by file: the leaking link is left out, the
    // others are still returned, and the linked text appears under the link's name.
    EXPECT_EQ(Resources::loadAllTexts("Config"),
              (std::vector<Entry>{{"Config/Alias", "inner"}, {"Config/Kept", "kept"}}));
}

TEST_F(ResourcesTest, TheRenderedRootAnswersWhatTheShippedOneLacksAndIsConfinedAlike) {
    const fs::path rendered = world.dataDir() / "rendered";
    write(world.dataDir() / "outside/Leak.webp", "secret");
    // Both roots hold this name with different contents, so the text read tells which root
    // answered.
    write("Pictures/shared.webp", "shipped");
    write(rendered / "Pictures/shared.webp", "rendered");
    write(rendered / "Pictures/sun.webp", "sun");
    write(rendered / "Texts/Only.txt", "only");
    fs::create_symlink(world.dataDir() / "outside/Leak.webp", rendered / "Pictures/Leak.webp");
    // Into the shipped root is out of the rendered one too.
    fs::create_symlink(root / "Pictures/shared.webp", rendered / "Pictures/Across.webp");
    Resources::setRoot(root, rendered);

    // Turns the bytes into a string for readable comparisons; a refused or missing resource
    // becomes "".
    const auto bytes = [](std::string_view path) {
        const std::vector<std::uint8_t> read = Resources::loadBytes(path);
        return std::string(read.begin(), read.end());
    };
    EXPECT_EQ(Resources::renderedRoot(), rendered);
    EXPECT_EQ(bytes("Pictures/shared"), "shipped") << "the shipped root comes first";
    EXPECT_EQ(bytes("Pictures/sun"), "sun");
    EXPECT_EQ(Resources::loadAllTexts("Texts"), (std::vector<std::pair<std::string, std::string>>{{"Texts/Only", "only"}}));
    // Both links exist only in the rendered root. Across points at a file the shipped root would
    // hand out under its own name, yet it is refused, since a file is held to the root it was
    // found in.
    for (const char* path : {"Pictures/Leak", "Pictures/Across"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Resources::loadBytes(path).empty());
        EXPECT_TRUE(world.logged("\"" + std::string(path) + "\" refused: it leads outside the resource folder"));
    }
    // The rendered folder lies beside the shipped one, so this would name an existing file if ".."
    // were followed.
    EXPECT_EQ(bytes("../rendered/Pictures/sun"), "");

    Resources::setRoot(root);
    EXPECT_TRUE(Resources::renderedRoot().empty());
    EXPECT_FALSE(Resources::exists("Pictures/sun")) << "a root set alone has no rendered root";
}

// Because a file's text is its own name, the text read shows which candidate won. An empty string
// means that the lookup finds nothing.
struct LookupCase {
    std::vector<std::string> files; // each file holds its own name
    std::string text;               // what loadText("<case>/a") reads
    std::string bytes;              // what loadBytes("<case>/a") reads
    std::string json;               // what a scene lookup of the stem reads
};

TEST_F(ResourcesTest, LookupByStemPicksByExtensionOrder) {
    // Case 0 shows the difference between the lookups: "a" reads a.txt as text, since .txt goes
    // before .json, while the scene lookup takes only a.json. In case 4 the text lookup finds
    // nothing among .png, .bin and .webp, but the byte lookup takes a.bin. In the last case the
    // stems are "a.b" and "ab", and neither matches "a".
    const std::vector<LookupCase> cases = {
        {{"a.json", "a.txt"}, "a.txt", "a.txt", "a.json"},
        {{"a.fnt", "a.yaml", "a.csv", "a.xml"}, "a.xml", "a.xml", ""},
        {{"a.htm", "a.html"}, "a.html", "a.html", ""},
        {{"a.png", "a.fnt"}, "a.fnt", "a.fnt", ""},
        {{"a.png", "a.bin", "a.webp"}, "", "a.bin", ""},
        {{"a.bytes", "a.json"}, "a.json", "a.json", "a.json"},
        {{"a.b.txt", "ab.txt"}, "", "", ""},
    };
    // All files are written before the first lookup, so that no listing cached for one case can
    // predate the files of another.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string folder = "Case" + std::to_string(i);
        for (const std::string& file : cases[i].files) write("Scenes/" + folder + "/" + file, file);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LookupCase& c = cases[i];
        const std::string path = "Scenes/Case" + std::to_string(i) + "/a";
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::loadText(path), c.text);
        const std::vector<std::uint8_t> bytes = Resources::loadBytes(path);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
        EXPECT_EQ(Resources::loadSceneText("Case" + std::to_string(i) + "/a"), c.json);
        // exists agrees with loadBytes, not with loadText: Case4/a exists although it has no text.
        EXPECT_EQ(Resources::exists(path), !c.bytes.empty());
    }
}

TEST_F(ResourcesTest, StemsWithDotsAndFullFileNamesAreFound) {
    write("Fonts/title.atlas.fnt", "glyphs");
    write("Images/logo.png", "png");
    write("Config/settings.json", "{}");
    // ".atlas" looks like an extension but belongs to the stem, so a lookup must not cut the name
    // at its last dot and search for "title".
    EXPECT_EQ(Resources::loadText("Fonts/title.atlas"), "glyphs");
    EXPECT_EQ(Resources::loadText("Fonts/title.atlas.fnt"), "glyphs");
    EXPECT_EQ(Resources::loadText("Config/settings.json"), "{}");
    EXPECT_EQ(Resources::find("Images/logo.png"), root / "Images/logo.png");
    // A text lookup never hands out a file of another kind, by stem or by full name.
    EXPECT_EQ(Resources::loadText("Images/logo"), "");
    EXPECT_EQ(Resources::loadText("Images/logo.png"), "");
    // The byte lookup has no such limit on the kind of file; the 3 bytes are the text "png".
    EXPECT_EQ(Resources::loadBytes("Images/logo.png").size(), 3u);
}

TEST_F(ResourcesTest, MissingResourcesGiveEmptyResultsAndOneDebugLine) {
    // Makes the Prefabs folder exist, so that the lookups of Gone miss a file and not the whole
    // folder.
    write("Prefabs/Other.json", R"({"name": "Other"})");
    EXPECT_EQ(Resources::loadText("Prefabs/Gone"), "");
    EXPECT_EQ(Resources::loadText("Prefabs/Gone"), "");
    EXPECT_TRUE(Resources::loadBytes("Prefabs/Gone").empty());
    EXPECT_EQ(Resources::loadTemplate("Prefabs/Gone"), nullptr);
    EXPECT_EQ(Resources::loadSceneText("Gone"), "");
    EXPECT_FALSE(Resources::sceneExists("Gone"));
    EXPECT_FALSE(Resources::find("No/Such/Folder/x"));
    EXPECT_TRUE(Resources::loadAllTexts("No/Such/Folder").empty());

    // Four lookups of Prefabs/Gone were made, through text, bytes and template, and they share a
    // single line. A miss is no warning either, because callers may probe for optional resources.
    EXPECT_EQ(linesMentioning(LogLevel::Debug, "\"Prefabs/Gone\" not found"), 1);
    EXPECT_TRUE(world.logLines(LogLevel::Warning).empty());
}

// The two files are traps. Joined to the scene folder without a check, "" and "." would normalise
// to "Scenes" and find Scenes.json, and "../Config/Top" would reach Config/Top.json.
TEST_F(ResourcesTest, SceneNamesMustBePathsOfTheirOwn) {
    write("Scenes.json", R"({"objects": []})");
    write("Config/Top.json", R"({"objects": []})");
    for (const std::string name : {"", ".", "../Config/Top", "/Scenes/x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::sceneExists(name));
        EXPECT_EQ(Resources::loadSceneText(name), "");
    }
}

TEST_F(ResourcesTest, FilesOverTheSizeLimitAreRefused) {
    write("Big/huge.bin", "");
    // One byte above the limit, the smallest size that must be refused.
    fs::resize_file(root / "Big/huge.bin", Resources::kMaxFileSize + 1); // sparse: costs no disk
    write("Big/small.txt", "small");
    // exists does not look at the size, so a true answer is no promise that the load succeeds.
    EXPECT_TRUE(Resources::exists("Big/huge"));
    EXPECT_TRUE(Resources::loadBytes("Big/huge").empty());
    EXPECT_EQ(linesMentioning(LogLevel::Error, "64 MiB"), 1);
    EXPECT_EQ(Resources::loadText("Big/small"), "small");
}

TEST_F(ResourcesTest, AFileReplacedByOneThatCannotBeReadGivesNothingAndOneErrorLine) {
    write("Levels/fifo.bytes", "listed while it was a file");
    write("Levels/folder.bytes", "listed while it was a file");
    // This lookup has to come before the swap. It puts both names into the cached listing, so the
    // loads below get past the lookup and meet the changed entries when they try to read.
    ASSERT_TRUE(Resources::exists("Levels/fifo") && Resources::exists("Levels/folder")); // the listing is cached
    fs::remove(root / "Levels/fifo.bytes");
    ::mkfifo((root / "Levels/fifo.bytes").c_str(), 0644);
    fs::remove(root / "Levels/folder.bytes");
    fs::create_directory(root / "Levels/folder.bytes");
    // Opening a FIFO that has no writer would block, so the kind of file must be checked before
    // the open; otherwise this test would hang instead of failing.
    for (const char* name : {"Levels/fifo", "Levels/folder"}) {
        SCOPED_TRACE(name);
        world.clearLog();
        EXPECT_TRUE(Resources::loadBytes(name).empty());
        EXPECT_EQ(linesMentioning(LogLevel::Error, "is not a regular file"), 1);
    }
}

TEST_F(ResourcesTest, LoadAllTextsIsSortedByBytesAndNotRecursive) {
    // Created out of order so that the directory's own order cannot pass for sorted.
    for (const std::string name : {"b", "\xc3\xa4", "a_b", "9", "B", "a b", "10", "a"})
        write("Words/" + name + ".txt", name);
    // Files that share a stem give one entry, chosen by the same extension order as a single
    // lookup.
    write("Words/a.json", "shadowed by a.txt");
    write("Words/picture.png", "not text");
    write("Words/Nested/deep.txt", "not direct");

    std::vector<std::string> paths;
    // The trailing backslash is normalised away, and the returned paths start with "Words/".
    for (const auto& [path, text] : Resources::loadAllTexts("Words\\")) {
        paths.push_back(path);
        EXPECT_EQ("Words/" + text, path);
    }
    // Bytes compare as unsigned: '1' (0x31), '9' (0x39), 'B' (0x42), 'a' (0x61), and the 0xc3 of
    // the last name comes after them all, where a signed comparison would put it first. The order
    // is that of the stems: by file name, "a b.txt" would precede "a.txt", because a space (0x20)
    // is less than a dot (0x2e).
    EXPECT_THAT(paths, ::testing::ElementsAre("Words/10", "Words/9", "Words/B", "Words/a", "Words/a b", "Words/a_b",
                                              "Words/b", "Words/\xc3\xa4"));
}

TEST_F(ResourcesTest, TemplatesAreParsedOnceAndSharedByNormalisedPath) {
    write("Prefabs/Panel.json", R"({"name": "Panel", "active": false})");
    // A text lookup of this stem would prefer the .txt, so the template lookup must look for JSON
    // alone.
    write("Prefabs/Panel.txt", "a text of the same name is no template");
    write("Prefabs/List.json", "[1, 2]");

    const TemplateRef panel = Resources::loadTemplate("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_FALSE(panel->active());
    EXPECT_EQ(panel->source(), "Prefabs/Panel");
    // These compare identity and not content: other spellings of the path must give the very same
    // template, which shows that the cache is keyed by the normalised path.
    EXPECT_EQ(Resources::loadTemplate("Prefabs\\Panel"), panel);
    EXPECT_EQ(Resources::loadTemplate("./Prefabs//Panel"), panel);

    // Valid JSON, but an array is no template. The result is null and the log names the resource.
    EXPECT_EQ(Resources::loadTemplate("Prefabs/List"), nullptr);
    EXPECT_TRUE(world.logged("Prefabs/List"));

    // Setting a root drops the cached templates even when the folder is the same. References
    // handed out earlier are not updated, so panel and reloaded differ.
    Resources::setRoot(root);
    const TemplateRef reloaded = Resources::loadTemplate("Prefabs/Panel");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, panel);
}

TEST_F(ResourcesTest, ListingsAreCachedUntilTheRootChanges) {
    write("Config/First.txt", "first");
    // This first lookup is what lists Config; the file written next is missing from that listing.
    EXPECT_EQ(Resources::loadText("Config/First"), "first");
    write("Config/Later.txt", "later");
    EXPECT_FALSE(Resources::exists("Config/Later"));

    Resources::setRoot(root);
    EXPECT_EQ(Resources::loadText("Config/Later"), "later");
}

TEST_F(ResourcesTest, ResetStaticsRestoresTheDefaultRoot) {
    write("Config/Only.txt", "here");
    EXPECT_EQ(Resources::root(), root);
    EXPECT_TRUE(Resources::exists("Config/Only"));
    // Afterwards both roots are the defaults. They are compared with equivalent, which follows
    // links to the folders themselves, because the path texts differ.
    resetStatics();
    // The defaults are the folders beside the test program, links to the shipped resources and
    // to the build's rendered ones.
    EXPECT_TRUE(fs::equivalent(Resources::root(), DUOGLYPH_RESOURCE_DIR));
    EXPECT_TRUE(fs::equivalent(Resources::renderedRoot(), DUOGLYPH_RENDERED_DIR));
    EXPECT_FALSE(Resources::exists("Config/Only"));
}

} // namespace
} // namespace platform::test
