// The preference store's values, their types and how they survive a restart.

#include "tests/platform/store/StoreTest.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Statics.hpp"

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include <sys/stat.h>

namespace platform::test {
namespace {

// Sets, saves, reloads and deletes preferences and checks the values, their types and the files on
// disk. The store is static and marks itself dirty when a value really changes; a flush writes
// while that mark is set and clears it once the file is written. Tests therefore look at the mark,
// at the file and at the values after a restart, which come from disk alone. Failed writes leave
// the mark set, and stepping the world lets time pass for the retries. Floats are compared by
// their bits, because == takes 0.0 and -0.0 as equal.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

/// What identifies one version of a file on disk: a rewrite changes the inode (rename) or mtime.
struct FileStamp {
    // Stays 0 when there is no file to look at.
    ino_t inode = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A missing file gives the default stamp, and two of those are equal, so a test must first make
// sure that the file exists.
FileStamp stamp(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    // Seconds and nanoseconds are joined in one number. 64 signed bits hold about 292 years of
    // nanoseconds, so present-day times fit.
    return {info.st_ino, std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

using PrefsTest = StoreTest;

TEST_F(PrefsTest, EveryTypeSurvivesARestart) {
    Prefs::setInt("coins", 1250);
    Prefs::setInt("lowest", INT_MIN);
    Prefs::setInt("highest", INT_MAX);
    Prefs::setString("Language", "Thai");
    Prefs::setString("greeting", "สวัสดี 👋 «ü» \"quoted\"\n\\ tab\t");
    // The length is given because a plain C string would end at the zero byte and store just "a".
    // The comparison after the restart builds its text the same way.
    Prefs::setString("nul inside", std::string_view("a\0b", 3));
    Prefs::setString("empty", "");
    Prefs::setString("ключ 鍵", "unicode key");
    restart();

    EXPECT_EQ(Prefs::getInt("coins"), 1250);
    EXPECT_EQ(Prefs::getInt("lowest"), INT_MIN);
    EXPECT_EQ(Prefs::getInt("highest"), INT_MAX);
    EXPECT_EQ(Prefs::getString("Language"), "Thai");
    EXPECT_EQ(Prefs::getString("greeting"), "สวัสดี 👋 «ü» \"quoted\"\n\\ tab\t");
    EXPECT_EQ(Prefs::getString("nul inside"), std::string("a\0b", 3));
    EXPECT_TRUE(Prefs::hasKey("empty"));
    // A stored empty string is a value of its own, so the fallback must not be used for it.
    EXPECT_EQ(Prefs::getString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::getString("ключ 鍵"), "unicode key");
    EXPECT_FALSE(logged(LogLevel::Warning));
    EXPECT_FALSE(logged(LogLevel::Error));
}

TEST_F(PrefsTest, FloatsSurviveARestartBitForBit) {
    // Values that suffer first from a loose conversion: the sign of -0.0, the ends of the range,
    // the smallest denormal, and the neighbour of 1, which needs many digits. The literal 16777217
    // is 2 to the 24th plus 1; a float cannot hold it and stores 16777216.
    const float values[] = {0.1f, 1e-30f, -0.0f, 0.0f, 1.0f / 3.0f, 4.9f, -123456.789f, 16777217.0f,
                            FLT_MAX, -FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                            std::nextafter(1.0f, 2.0f), 5.5f};
    for (std::size_t i = 0; i < std::size(values); ++i) Prefs::setFloat("f" + std::to_string(i), values[i]);
    restart();
    // The fallback 99 is not among the values, so a key that was lost cannot pass for one that
    // survived.
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(bits(Prefs::getFloat("f" + std::to_string(i), 99.0f)), bits(values[i])) << "value " << values[i];
}

TEST_F(PrefsTest, FileHoldsOneObjectWithTheThreeTypedMembers) {
    // Set in the order int, float, string, while the file lists its members by name: float, int,
    // string.
    Prefs::setInt("coins", 42);
    Prefs::setFloat("version", 4.9f);
    Prefs::setString("name", "Ann");
    Prefs::save();
    // The shortest digits that read back as the float, not the double's "4.900000095367432".
    EXPECT_EQ(readFile("prefs.json"), R"({"float":{"version":4.9},"int":{"coins":42},"string":{"name":"Ann"}})");
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    // A good value comes first, so the test can tell refusing the bad ones from storing them or
    // clearing the key. JSON has no way to write NaN or infinity.
    Prefs::setFloat("volume", 0.5f);
    Prefs::setFloat("volume", std::numeric_limits<float>::quiet_NaN());
    Prefs::setFloat("volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::getFloat("volume"), 0.5f);
    EXPECT_TRUE(logged(LogLevel::Warning, "volume"));
}

TEST_F(PrefsTest, InvalidUtf8IsWrittenWithReplacementCharacters) {
    // The byte FF cannot occur in UTF-8. It costs its own place and no more: after the restart it
    // has become U+FFFD and the "ok" before it is intact.
    Prefs::setString("name", "ok\xff");
    Prefs::save();
    // The replacement counts as a finished save, otherwise the store would try the same text again
    // and again.
    EXPECT_FALSE(Prefs::dirty());
    EXPECT_TRUE(logged(LogLevel::Warning, "UTF-8"));
    restart();
    EXPECT_EQ(Prefs::getString("name"), "ok\xEF\xBF\xBD");
}

TEST_F(PrefsTest, StoreTooLargeToLoadAgainIsNotWritten) {
    Prefs::setInt("coins", 1);
    Prefs::save();
    const std::string good = readFile("prefs.json");
    // One character more than 16 MiB, the size above which loading refuses a file. Written out,
    // this store would be treated as damaged at the next start.
    Prefs::setString("huge", std::string((16u << 20) + 1, 'x'));
    Prefs::save();
    EXPECT_TRUE(logged(LogLevel::Error, "16 MiB"));
    // The change stays unsaved, and the last file that can be loaded stays in place.
    EXPECT_TRUE(Prefs::dirty());
    EXPECT_EQ(readFile("prefs.json"), good);
}

// ---- one key, one type ----

struct TypeCase {
    const char* name;
    // Sets the key "k" once, or twice with different types.
    void (*set)();
    // Exactly one of these is true in each case: the type of the last set, whose getter must
    // return the 7.
    bool isInt, isFloat, isString;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }

const TypeCase kTypeCases[] = {
    {"Int", [] { Prefs::setInt("k", 7); }, true, false, false},
    {"Float", [] { Prefs::setFloat("k", 7.0f); }, false, true, false},
    {"String", [] { Prefs::setString("k", "7"); }, false, false, true},
    {"IntReplacedByString", [] { Prefs::setInt("k", 7); Prefs::setString("k", "7"); }, false, false, true},
    {"StringReplacedByFloat", [] { Prefs::setString("k", "7"); Prefs::setFloat("k", 7.0f); }, false, true, false},
    {"FloatReplacedByInt", [] { Prefs::setFloat("k", 7.0f); Prefs::setInt("k", 7); }, true, false, false},
};

class PrefsTypeTest : public StoreTest, public ::testing::WithParamInterface<TypeCase> {
protected:
    // The getters of the other types must give their fallbacks, so a 7 is not converted from one
    // type to another.
    void expectOnlyItsType() const {
        const TypeCase& c = GetParam();
        EXPECT_TRUE(Prefs::hasKey("k"));
        EXPECT_EQ(Prefs::getInt("k", -1), c.isInt ? 7 : -1);
        EXPECT_EQ(Prefs::getFloat("k", -1.0f), c.isFloat ? 7.0f : -1.0f);
        EXPECT_EQ(Prefs::getString("k", "none"), c.isString ? "7" : "none");
    }
};

TEST_P(PrefsTypeTest, KeyHoldsOnlyItsLastType) {
    GetParam().set();
    expectOnlyItsType();
    // The second look reads from the file, where an entry left over under the old type would come
    // back.
    restart();
    expectOnlyItsType();
}

INSTANTIATE_TEST_SUITE_P(Types, PrefsTypeTest, ::testing::ValuesIn(kTypeCases),
                         [](const auto& each) { return std::string(each.param.name); });

// ---- deleting ----

TEST_F(PrefsTest, DeletedKeysStayDeletedAfterARestart) {
    Prefs::setInt("coins", 5);
    Prefs::setFloat("volume", 0.5f);
    Prefs::setString("Language", "English");
    // Saved first, so the key is in the file and the deletion has to take it out of there, not
    // just out of memory.
    Prefs::save();
    // No save follows; the restart itself has to bring the deletion to disk.
    Prefs::deleteKey("coins");
    restart();
    EXPECT_FALSE(Prefs::hasKey("coins"));
    EXPECT_EQ(Prefs::getInt("coins", -1), -1);
    EXPECT_EQ(Prefs::getFloat("volume"), 0.5f);

    Prefs::deleteAll();
    restart();
    EXPECT_FALSE(Prefs::hasKey("volume"));
    EXPECT_FALSE(Prefs::hasKey("Language"));
    EXPECT_FALSE(logged(LogLevel::Error));
}

// ---- when the file is written ----

TEST_F(PrefsTest, FlushWritesOnlyWhenSomethingChanged) {
    Prefs::flushIfDirty();
    EXPECT_FALSE(exists("prefs.json")) << "nothing changed, nothing to write";

    Prefs::setInt("coins", 10);
    EXPECT_TRUE(Prefs::dirty());
    Prefs::flushIfDirty();
    EXPECT_FALSE(Prefs::dirty());
    const std::string written = readFile("prefs.json");
    const FileStamp first = stamp(file("prefs.json"));
    // Without a file both stamps would be the default one, and the comparison below would pass
    // without proving anything.
    ASSERT_NE(first.inode, 0u);

    Prefs::flushIfDirty();
    Prefs::setInt("coins", 10); // the same value again is no change
    // Deleting a key that is not there changes nothing and must not cause a write.
    Prefs::deleteKey("absent");
    Prefs::flushIfDirty();
    EXPECT_FALSE(Prefs::dirty());
    // Equal contents would not show a needless rewrite with the same bytes, but a new inode or
    // time does.
    EXPECT_EQ(stamp(file("prefs.json")), first);
    EXPECT_EQ(readFile("prefs.json"), written);

    Prefs::setInt("coins", 11);
    Prefs::flushIfDirty();
    EXPECT_NE(readFile("prefs.json"), written);
    EXPECT_EQ(readFile("prefs.json.bak"), written) << "the previous file is kept as the backup";
}

TEST_F(PrefsTest, FailedWriteKeepsTheOldFileAndRetries) {
    Prefs::setInt("coins", 1);
    Prefs::save();
    const std::string good = readFile("prefs.json");
    // A folder where the temporary file should go makes the write fail, even for root.
    std::filesystem::create_directory(file("prefs.json.tmp"));

    Prefs::setInt("coins", 2);
    Prefs::flushIfDirty();
    EXPECT_TRUE(logged(LogLevel::Error, "prefs.json.tmp"));
    // The mark has to survive the failed write, or there would be nothing left to retry and the 2
    // would be lost.
    EXPECT_TRUE(Prefs::dirty());
    EXPECT_EQ(readFile("prefs.json"), good);

    // With the obstacle gone the test does not ask for a save again; the write has to come from
    // the store while time passes.
    std::filesystem::remove(file("prefs.json.tmp"));
    world.stepSeconds(1); // the first retry
    EXPECT_FALSE(Prefs::dirty());
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), 2);
}

// ---- a folder that cannot be written ----

struct UnwritableCase {
    const char* name;
    std::filesystem::path (*folder)(const std::filesystem::path& dir); // the store's folder
    // Makes writes fail until unblock is called. The folder planted in the first case has another
    // one inside, because an empty folder could be cleared away by a plain remove.
    void (*block)(const std::filesystem::path& dir);
    void (*unblock)(const std::filesystem::path& dir);
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

// Both fail for root too, which a read-only folder would not.
const UnwritableCase kUnwritable[] = {
    {"TemporaryFileBlockedByAFolder", [](const std::filesystem::path& dir) { return dir; },
     [](const std::filesystem::path& dir) { std::filesystem::create_directories(dir / "prefs.json.tmp" / "inside"); },
     [](const std::filesystem::path& dir) { std::filesystem::remove_all(dir / "prefs.json.tmp"); }},
    {"FolderUnderARegularFile", [](const std::filesystem::path& dir) { return dir / "plain" / "data"; },
     [](const std::filesystem::path& dir) { std::ofstream(dir / "plain") << "a file, not a folder"; },
     [](const std::filesystem::path& dir) { std::filesystem::remove(dir / "plain"); }},
};

class PrefsUnwritableTest : public StoreTest, public ::testing::WithParamInterface<UnwritableCase> {
protected:
    /// Captured lines of the store at info level or above.
    std::size_t storeLines() const {
        // Counts by the "prefs:" prefix, so lines of other parts of the engine do not disturb the
        // exact numbers the test expects.
        std::size_t count = 0;
        for (const auto& line : world.logLines(LogLevel::Info))
            if (line.text.starts_with("prefs:")) ++count;
        return count;
    }
};

TEST_P(PrefsUnwritableTest, RetriesLessAndLessOftenWithOneLinePerStreakAndSavesOnceItCan) {
    const UnwritableCase& c = GetParam();
    // Blocked before the store opens, because in the second case the store's own folder must not
    // come into being either.
    c.block(dir());
    const std::filesystem::path folder = c.folder(dir());
    Prefs::open(folder);
    // Drops what opening has logged, so that the counts below start from zero.
    world.clearLog();
    // A minute of play that changes a value every second, every frame trying to flush.
    for (int second = 1; second <= 60; ++second) {
        Prefs::setInt("coins", second);
        world.stepSeconds(1);
    }
    EXPECT_TRUE(Prefs::dirty());
    EXPECT_EQ(storeLines(), 1u);
    EXPECT_TRUE(logged(LogLevel::Error, "nothing can be saved"));

    c.unblock(dir());
    world.stepSeconds(30); // the longest wait between two tries
    EXPECT_FALSE(Prefs::dirty());
    EXPECT_TRUE(logged(LogLevel::Info, "works again"));
    // One line for the failure and one for the recovery, however many tries lay between them.
    EXPECT_EQ(storeLines(), 2u);
    // Reopening reads from disk, so the 60 proves that the latest value was saved and not the one
    // that failed first.
    Prefs::close();
    Prefs::open(folder);
    EXPECT_EQ(Prefs::getInt("coins"), 60);
}

INSTANTIATE_TEST_SUITE_P(Folders, PrefsUnwritableTest, ::testing::ValuesIn(kUnwritable),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(PrefsTest, AFifoWhereTheTemporaryFileGoesIsRefusedAndCleared) {
    // Opened for writing, a FIFO would wait for a reader for ever; refused, it is removed with
    // the failed write's leftovers and the retry saves.
    ASSERT_EQ(::mkfifo((dir() / "prefs.json.tmp").c_str(), 0644), 0);
    Prefs::open(dir());
    Prefs::setInt("coins", 7);
    // Has to return with an error instead of waiting.
    Prefs::save();
    EXPECT_TRUE(logged(LogLevel::Error, "prefs.json.tmp cannot be opened for writing"));
    world.stepSeconds(1);
    EXPECT_FALSE(Prefs::dirty());
    Prefs::close();
    Prefs::open(dir());
    EXPECT_EQ(Prefs::getInt("coins"), 7);
}

TEST_F(PrefsTest, MissingFolderIsCreated) {
    // Two levels are missing, so creating the last folder alone would not be enough.
    const auto nested = dir() / "a" / "b";
    Prefs::open(nested);
    EXPECT_EQ(Prefs::folder(), nested);
    Prefs::setString("Language", "German");
    // Nothing was saved before, so the file checked below was written by closing.
    Prefs::close();
    EXPECT_TRUE(Prefs::folder().empty());
    EXPECT_FALSE(Prefs::hasKey("Language")) << "closing forgets the values";
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.json"));
}

TEST_F(PrefsTest, ResetStaticsGivesAClosedEmptyStore) {
    // Left unsaved on purpose: after the reset the store must not remember the value or still
    // believe that it has something to write.
    Prefs::setInt("coins", 3);
    resetStatics();
    EXPECT_TRUE(Prefs::folder().empty());
    EXPECT_FALSE(Prefs::hasKey("coins"));
    EXPECT_FALSE(Prefs::dirty());
}

// ---- wiring into the engine ----

struct HookCase {
    const char* name;
    // Causes one engine event that has to lead to a save.
    void (*trigger)();
};

void PrintTo(const HookCase& c, std::ostream* out) { *out << c.name; }

// The three moments are separate paths through the engine, and each must be enough on its own. One
// frame is enough for the first.
const HookCase kHookCases[] = {
    {"EndOfFrame", [] { Engine::runFrame(1.0f / 60.0f); }},
    {"Pause", [] { Engine::setPaused(true); }},
    {"Quit", [] { Engine::shutdown(); }},
};

class PrefsHookTest : public StoreTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(PrefsHookTest, EngineEventSavesTheChanges) {
    // The test itself neither saves nor flushes, so the file can come from the installed hooks
    // alone.
    Prefs::installHooks();
    Prefs::setInt("coins", 9);
    GetParam().trigger();
    EXPECT_FALSE(Prefs::dirty());
    // Reads the file as well, since a cleared mark would not prove that the value reached the
    // disk.
    EXPECT_NE(readFile("prefs.json").find("\"coins\":9"), std::string::npos);
}

TEST_F(PrefsTest, ResumeDoesNotSave) {
    Prefs::installHooks();
    Prefs::setInt("coins", 9);
    // Uses the same engine call as the pause case, so the hook has to look at the direction:
    // pausing saves, resuming leaves the change waiting.
    Engine::setPaused(false);
    EXPECT_TRUE(Prefs::dirty());
}

INSTANTIATE_TEST_SUITE_P(Hooks, PrefsHookTest, ::testing::ValuesIn(kHookCases),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace platform::test
