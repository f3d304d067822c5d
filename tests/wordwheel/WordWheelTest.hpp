#pragma once
// The fixture of the level-data tests: a headless world whose resources are a temporary folder
// the test writes zipped lists and chapter files into, with the archive password set.

#include "core/ShareClass.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/formats/ZipWriter.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/TempResources.hpp"
#include "tests/support/TestWorld.hpp"
#include "wordwheel/LevelBean.hpp"
#include "wordwheel/ZipCompress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace wordwheel::test {

/// The password the fixtures' archives are written with.
inline const std::string kTestPassword = "fixture42";

/// Archive bytes as the text a resource file holds.
inline std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries,
                         const std::string& password = kTestPassword) {
    platform::ZipWriter writer(password);
    for (const auto& [name, content] : entries) writer.addFile(name, content);
    const auto bytes = writer.build();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

/// A sound grid level in any Latin language (the rules look at letters, not at a dictionary):
///   T R E B T     TREBT across, which uses every wheel letter;
///   R . . E .     TRET down from its first T, BERT down from its B;
///   E . . R .     BET a bonus word, BERT the star word with one star.
///   T . . T .
inline LevelBean soundGridLevel() {
    LevelBean level;
    level.columnLength = 5;
    level.rowLength = 4;
    level.words = "TREBT";
    level.PuzzleItems = {{0, 1, "BERT", 3}, {0, 1, "TRET", 0}, {0, 0, "TREBT", 0}};
    level.bonus = "BET";
    level.special = "bERT";
    return level;
}

/// A sprite that goes by a name.
inline platform::SpriteRef namedSprite(const std::string& name) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    return sprite;
}

/// The name of the sprite an image shows, "none" without one.
inline std::string shownSprite(const platform::Ref<platform::Image>& image) {
    return image->sprite() ? image->sprite()->name : "none";
}

class WordWheelTest : public platform::test::WorldTest {
protected:
    WordWheelTest() : resources(world.dataDir()) {
        platform::Settings::set(ZipCompress::kPasswordSetting, kTestPassword);
        core::ShareClass::hooks.testLog = [this](const std::string& line) { testLog.push_back(line); };
    }
    /// The test log records into the fixture; the world's shutdown must not reach it once it is gone.
    ~WordWheelTest() override { core::ShareClass::hooks = core::ShareHooks{}; }

    /// Writes a zipped text resource at a path without extension.
    void writeZipped(const std::string& path, const std::string& text) const {
        resources.write(path + ".zip", zipOf({{"list.txt", text}}));
    }

    /// Writes the three lists of a language prefix.
    void writeLists(const std::string& prefix, const std::string& levels, const std::string& bonus,
                    const std::string& special) const {
        writeZipped("English/" + prefix + "levelword", levels);
        writeZipped("English/" + prefix + "eword", bonus);
        writeZipped("English/" + prefix + "sword", special);
    }

    platform::test::TempResources resources;
    std::vector<std::string> testLog;
};

} // namespace wordwheel::test
