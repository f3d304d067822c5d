#pragma once
// The game's key-value preference store: ints, floats and strings kept in memory and written
// whole to prefs.json in the data folder at the end of any frame that changed them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The preference store. One key holds one value of one type; every read is from memory.
/// Writes go to a temporary file that replaces prefs.json, the previous file kept as
/// prefs.json.bak. A damaged file falls back to the backup and is moved aside, never wiped.
/// A write that fails is retried by the flush after 1 s, then after twice the wait each time up
/// to 30 s, with one error line for the streak and one line when saving works again.
/// Main thread only, like the rest of the game state.
class Prefs {
public:
    /// Remembers the folder and loads its prefs.json (saving and closing a store already open).
    static void open(const std::filesystem::path& folder);
    /// Saves if anything changed, then forgets the folder and every value.
    static void close();
    /// Whether a folder is open.
    static bool isOpen();
    /// The open folder (empty when closed).
    static const std::filesystem::path& folder();

    /// The int stored under the key, or the fallback when absent or of another type.
    static int getInt(std::string_view key, int fallback = 0);
    /// The float stored under the key, or the fallback when absent or of another type.
    static float getFloat(std::string_view key, float fallback = 0);
    /// The string stored under the key, or the fallback when absent or of another type.
    static std::string getString(std::string_view key, std::string_view fallback = "");
    /// Stores an int, replacing any value of the key.
    static void setInt(std::string_view key, int value);
    /// Stores a finite float, replacing any value of the key (NaN and infinities are refused).
    static void setFloat(std::string_view key, float value);
    /// Stores a string, replacing any value of the key.
    static void setString(std::string_view key, std::string_view value);
    /// Whether the key holds a value of any type.
    static bool hasKey(std::string_view key);
    /// Removes the key's value.
    static void deleteKey(std::string_view key);
    /// Removes every value.
    static void deleteAll();
    /// Every stored key, in key order.
    static std::vector<std::string> keys();

    /// Writes the file now if anything changed since the last good write.
    static void save();
    /// Whether something changed since the last good write.
    static bool dirty();
    /// Saves when dirty and a folder is open, unless a failed write is still waiting for its
    /// retry time (the engine calls this at the end of every frame).
    static void flushIfDirty();
    /// Hooks the flush into the frame and saves on pause and quit.
    static void installHooks();
};

} // namespace platform
