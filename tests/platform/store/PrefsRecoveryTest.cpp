// Loading a folder whose files are missing or damaged: the backup takes over, damaged files are
// kept aside, and nothing is silently lost.

#include "tests/platform/store/StoreTest.hpp"

#include <optional>
#include <ostream>

#include <sys/stat.h>

namespace platform::test {
namespace {

// Plants store files in a test folder, opens the preference store on them and checks three things:
// the values it serves, the lines it logs and the files it leaves behind. The store is static, so
// a test closes it, writes the files and opens it again, in that order. A main file that cannot be
// used as a whole is moved aside and the backup is loaded; one with single bad entries is loaded
// without them and copied aside. The table tests use coins to tell the sources apart: 7 comes from
// the good copy, 3 from a damaged one, -1 from neither.
const std::string kGood = R"({"int":{"coins":7},"float":{},"string":{}})";
// Cut off in the middle of the float member. The coins before the cut are readable, so a store
// that kept part of a broken file would answer 3.
const std::string kNotJson = R"({"int":{"coins":3},"float":{)";

struct RecoveryCase {
    const char* name;
    std::optional<std::string> main;   // prefs.json before opening (nullopt: absent)
    std::optional<std::string> backup; // prefs.json.bak before opening
    int coins;                         // what the store reads afterwards (-1: empty store)
    LogLevel level;                    // the level of the line that must say what happened
    // Names of the files that must lie aside after opening, with their bytes unchanged; empty when
    // nothing was damaged.
    std::vector<std::string> keptAside;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }

// A missing main file with a good backup is just a warning, while a damaged file is an error even
// if the backup saves the day. Valid JSON is not enough: an array, a member that is missing or a
// member of the wrong kind makes the whole file damaged.
const RecoveryCase kCases[] = {
    {"MainMissingUsesBackup", std::nullopt, kGood, 7, LogLevel::Warning, {}},
    {"NotJsonUsesBackup", kNotJson, kGood, 7, LogLevel::Error, {"prefs.json.damaged"}},
    {"EmptyFileUsesBackup", "", kGood, 7, LogLevel::Error, {"prefs.json.damaged"}},
    {"NotAnObjectUsesBackup", "[1,2,3]", kGood, 7, LogLevel::Error, {"prefs.json.damaged"}},
    {"MemberMissingUsesBackup", R"({"int":{"coins":3},"float":{}})", kGood, 7, LogLevel::Error, {"prefs.json.damaged"}},
    {"MemberNotAnObjectUsesBackup", R"({"int":[3],"float":{},"string":{}})", kGood, 7, LogLevel::Error,
     {"prefs.json.damaged"}},
    {"DamagedMainNoBackupStartsEmpty", kNotJson, std::nullopt, -1, LogLevel::Error, {"prefs.json.damaged"}},
    {"BothDamagedStartEmpty", kNotJson, "[]", -1, LogLevel::Error, {"prefs.json.damaged", "prefs.json.bak.damaged"}},
    {"MainMissingBackupDamagedStartsEmpty", std::nullopt, "[]", -1, LogLevel::Error, {"prefs.json.bak.damaged"}},
};

class PrefsRecoveryTest : public StoreTest, public ::testing::WithParamInterface<RecoveryCase> {
protected:
    PrefsRecoveryTest() {
        // Closing forgets the values held so far, so what the tests read afterwards comes from the
        // files written below.
        Prefs::close();
        const RecoveryCase& c = GetParam();
        if (c.main) writeFile("prefs.json", *c.main);
        if (c.backup) writeFile("prefs.json.bak", *c.backup);
        Prefs::open(dir());
    }

    /// Whether a file kept aside exists and still holds the bytes it was moved aside with.
    bool keptIntact(const std::string& aside) const {
        const RecoveryCase& c = GetParam();
        // The backup's name begins with the main file's name, so the test is for the longer one:
        // prefs.json.bak.damaged belongs to the backup, prefs.json.damaged to the main file.
        const std::string original = aside.starts_with("prefs.json.bak") ? c.backup.value_or("") : c.main.value_or("");
        return exists(aside) && readFile(aside) == original;
    }

    /// Whether some file of the folder still holds exactly this text.
    bool somewhere(const std::string& text) const {
        // Looks at file contents and not at names, because a good backup may stay in place while a
        // damaged one is moved aside.
        for (const auto& entry : std::filesystem::directory_iterator(dir()))
            if (readFile(entry.path().filename().string()) == text) return true;
        return false;
    }
};

TEST_P(PrefsRecoveryTest, LoadsWhatCanBeLoadedAndKeepsTheRest) {
    const RecoveryCase& c = GetParam();
    // The fallback of -1 is also the table's mark for an empty store, so one comparison covers
    // both outcomes.
    EXPECT_EQ(Prefs::getInt("coins", -1), c.coins);
    EXPECT_TRUE(logged(c.level, "prefs.json")) << "a line naming the file";
    // When the main file is just missing and the backup is good, nothing is broken, and an error
    // line would be a false alarm.
    if (c.level == LogLevel::Warning) {
        EXPECT_FALSE(logged(LogLevel::Error));
    }
    for (const auto& name : c.keptAside) EXPECT_TRUE(keptIntact(name)) << name;
    if (c.main) {
        EXPECT_TRUE(somewhere(*c.main)) << "the main file's bytes are kept";
    }
    if (c.backup) {
        EXPECT_TRUE(somewhere(*c.backup)) << "the backup's bytes are kept";
    }
}

TEST_P(PrefsRecoveryTest, NextFlushNeverRotatesOverTheOnlyGoodCopy) {
    const RecoveryCase& c = GetParam();
    // A save turns the previous main file into the backup, so two saves in a row could push out
    // the good copy if the damaged file took part. The second value has to differ, because setting
    // the same one again is no change and would not be written.
    Prefs::setInt("gems", 1);
    Prefs::flushIfDirty();
    Prefs::setInt("gems", 2);
    Prefs::flushIfDirty();
    restart();
    // The recovered coins must have travelled through both saves; where the store started empty,
    // the key is still absent and gives -1.
    EXPECT_EQ(Prefs::getInt("coins", -1), c.coins);
    EXPECT_EQ(Prefs::getInt("gems"), 2);
    for (const auto& name : c.keptAside) EXPECT_TRUE(keptIntact(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsRecoveryTest, ::testing::ValuesIn(kCases),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(StoreTest, RecoveredBackupIsWrittenBackAsTheMainFile) {
    Prefs::close();
    writeFile("prefs.json", kNotJson);
    writeFile("prefs.json.bak", kGood);
    Prefs::open(dir());
    // Nothing was set since opening, so this writes because the recovery itself counts as an
    // unsaved change.
    Prefs::flushIfDirty();
    // The members come out in alphabetical order, unlike in kGood, which shows that the store
    // wrote this file and did not copy the backup.
    EXPECT_EQ(readFile("prefs.json"), R"({"float":{},"int":{"coins":7},"string":{}})");
    // The damaged file was moved away before the save, so there was no main file to turn into the
    // backup and the good copy stays.
    EXPECT_EQ(readFile("prefs.json.bak"), kGood);
    EXPECT_EQ(readFile("prefs.json.damaged"), kNotJson);
}

TEST_F(StoreTest, EntriesOfTheWrongTypeAreSkippedNotFatal) {
    Prefs::close();
    // The numbers sit just outside their types: 4294967296 is 2 to the 32nd and too large for an
    // int, 1.5 is not whole, and 1e300 is far above the largest float, about 3.4e38. The whole
    // number 2 is fine as a float.
    const std::string original = R"({"int":{"coins":5,"word":"x","huge":4294967296,"half":1.5},
                                "float":{"volume":0.25,"whole":2,"text":"no","wide":1e300},
                                "string":{"Language":"English","number":3,"coins":"again"},
                                "later":{"added":1}})";
    writeFile("prefs.json", original);
    Prefs::open(dir());
    EXPECT_EQ(Prefs::getInt("coins"), 5);
    EXPECT_EQ(Prefs::getFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::getFloat("whole"), 2.0f);
    EXPECT_EQ(Prefs::getString("Language"), "English");
    for (const char* skipped : {"word", "huge", "half", "text", "wide", "number"}) {
        EXPECT_FALSE(Prefs::hasKey(skipped)) << skipped;
        EXPECT_TRUE(logged(LogLevel::Warning, std::string("\"") + skipped + "\"")) << skipped;
    }
    // The file has coins both as an int and as a string. The int is kept, so asking for a string
    // gives the fallback.
    EXPECT_EQ(Prefs::getString("coins", "int kept"), "int kept") << "a key read twice keeps its first type";
    EXPECT_TRUE(logged(LogLevel::Warning, "later"));
    EXPECT_FALSE(logged(LogLevel::Error));
    EXPECT_EQ(readFile("prefs.json.damaged"), original) << "the skipped values stay recoverable";
}

TEST_F(StoreTest, OversizedFileIsRefusedAsDamaged) {
    Prefs::close();
    // Valid JSON, padded past the limit: the size alone refuses it.
    std::string big = R"({"int":{"coins":3},"float":{},"string":{"pad":")";
    // The padding alone has 16,777,217 characters, one more than 16 MiB. The file also says coins
    // 3, so the 7 checked below can come from the backup alone.
    big.append((16u << 20) + 1, 'x');
    big += "\"}}";
    writeFile("prefs.json", big);
    writeFile("prefs.json.bak", kGood);
    Prefs::open(dir());
    EXPECT_EQ(Prefs::getInt("coins"), 7);
    EXPECT_TRUE(logged(LogLevel::Error, "16 MiB"));
    EXPECT_EQ(std::filesystem::file_size(file("prefs.json.damaged")), big.size());
}

// ---- files that cannot be read ----

struct UnreadableCase {
    const char* name;
    // Puts something at the path that exists but cannot be read as a file.
    void (*plant)(const std::filesystem::path& file);
    const char* reason;
};

// The first two are recognised by their type, which for the FIFO also avoids waiting for a writer.
// The third gets as far as reading and fails there.
const UnreadableCase kUnreadable[] = {
    {"Folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, "(a folder)"},
    {"Fifo", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0644); }, "(a FIFO)"},
    // Reading this process's memory from address 0 fails with EIO, even for root.
    {"ReadError", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/proc/self/mem", file); },
     "Input/output error"},
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class PrefsUnreadableTest : public StoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PrefsUnreadableTest, AnUnreadableMainIsDamagedNotMissing) {
    Prefs::close();
    GetParam().plant(file("prefs.json"));
    writeFile("prefs.json.bak", kGood);
    Prefs::open(dir());
    EXPECT_EQ(Prefs::getInt("coins"), 7);
    EXPECT_TRUE(logged(LogLevel::Error, GetParam().reason));
    // The status is taken without following links, because in one case the thing moved aside is a
    // link, and the link itself is what must have been moved.
    EXPECT_TRUE(std::filesystem::symlink_status(file("prefs.json.damaged")).type() != std::filesystem::file_type::not_found);
    // Nothing was saved since opening, so the place of the main file has to be empty.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file("prefs.json"))));
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsUnreadableTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& each) { return std::string(each.param.name); });

// ---- one bad entry ----

struct BadEntryCase {
    const char* name;
    std::string entry; // one more entry of the member named section, as it stands in the file
    std::string section;
    // The key as the log shows it. For the key with a broken byte that is the replacement
    // character U+FFFD, the bytes EF BF BD.
    const char* key;
    const char* reason;
};

const BadEntryCase kBadEntries[] = {
    {"ValueNotUtf8", "\"motto\":\"caf\xe9\"", "string", "motto", "not valid UTF-8"},
    {"ValueUnpairedSurrogate", R"("motto":"\ud800")", "string", "motto", "not valid UTF-8"},
    {"KeyNotUtf8", "\"caf\xe9\":\"open\"", "string", "caf\xef\xbf\xbd", "key is not valid UTF-8"},
    {"FloatOutOfRange", R"("speed":1e400)", "float", "speed", "1e400 is out of range"},
    {"IntOutOfRange", R"("speed":-1e400)", "int", "speed", "-1e400 is out of range"},
};

void PrintTo(const BadEntryCase& c, std::ostream* out) { *out << c.name; }

/// A good store file with one bad entry added to one of its members.
std::string withBadEntry(const BadEntryCase& c) {
    // Builds one member and appends the bad entry if this is the section it belongs to. With
    // section float the result is "float":{"volume":0.5,"speed":1e400}, and the other two members
    // stay good.
    const auto member = [&](const std::string& name, const std::string& good) {
        return "\"" + name + "\":{" + good + (c.section == name ? "," + c.entry : "") + "}";
    };
    return "{" + member("int", R"("coins":7,"level":12)") + "," + member("float", R"("volume":0.5)") + "," +
           member("string", R"("Language":"Thai")") + "}";
}

class PrefsBadEntryTest : public StoreTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(PrefsBadEntryTest, CostsOnlyItsOwnKeyAndTheOriginalIsKeptAside) {
    Prefs::close();
    const std::string original = withBadEntry(GetParam());
    writeFile("prefs.json", original);
    Prefs::open(dir());
    // These four good values cover all three members, including neighbours of the bad entry in its
    // own member.
    EXPECT_EQ(Prefs::getInt("coins"), 7);
    EXPECT_EQ(Prefs::getInt("level"), 12);
    EXPECT_EQ(Prefs::getFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::getString("Language"), "Thai");
    EXPECT_TRUE(logged(LogLevel::Warning, std::string("skipping \"") + GetParam().key + "\""));
    EXPECT_TRUE(logged(LogLevel::Warning, GetParam().reason));
    // The file as a whole was usable, so the lost entry is reported as a warning and not as an
    // error.
    EXPECT_FALSE(logged(LogLevel::Error));
    EXPECT_EQ(readFile("prefs.json.damaged"), original);

    // Two saves later the original has left prefs.json and its backup; the copy aside stays.
    Prefs::setInt("coins", 8);
    Prefs::save();
    Prefs::setInt("coins", 9);
    Prefs::save();
    restart();
    EXPECT_EQ(Prefs::getInt("level"), 12);
    EXPECT_EQ(readFile("prefs.json.damaged"), original);
}

INSTANTIATE_TEST_SUITE_P(Entries, PrefsBadEntryTest, ::testing::ValuesIn(kBadEntries),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(StoreTest, AFileKeptAsideNeverReplacesAnOlderOne) {
    Prefs::close();
    writeFile("prefs.json.damaged", "an older damaged file");
    // Loads apart from speed, so this file takes the path of a copy set aside, not that of a
    // damaged file replaced by its backup.
    const std::string partlyBad = R"({"int":{"coins":7},"float":{"speed":1e400},"string":{}})";
    writeFile("prefs.json", partlyBad);
    Prefs::open(dir());
    // The plain name is taken, so the copy gets the first free number, which starts at 2.
    EXPECT_EQ(readFile("prefs.json.damaged.2"), partlyBad);

    restart(); // nothing was saved in between: the same file is not copied twice
    EXPECT_FALSE(exists("prefs.json.damaged.3"));

    Prefs::close();
    // Now the whole main file is unusable and is moved aside. It shares the numbering with the
    // copies, so it becomes number 3 and the two older files keep their bytes.
    writeFile("prefs.json", kNotJson);
    writeFile("prefs.json.bak", kGood);
    Prefs::open(dir());
    EXPECT_EQ(Prefs::getInt("coins"), 7);
    EXPECT_EQ(readFile("prefs.json.damaged"), "an older damaged file");
    EXPECT_EQ(readFile("prefs.json.damaged.2"), partlyBad);
    EXPECT_EQ(readFile("prefs.json.damaged.3"), kNotJson);
}

} // namespace
} // namespace platform::test
