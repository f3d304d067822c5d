#include "wordwheel/ZipCompress.hpp"

#include "core/ShareClass.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/ZipArchive.hpp"

#include <ios>
#include <iterator>
#include <vector>

namespace wordwheel {
namespace {

constexpr std::string_view kLogPrefix = "[ZipUtility.UnzipFile]: ";

/// The archive's text, or the reason it could not be read (the archive reader logs it too).
platform::ParseResult<std::string> readArchive(std::span<const std::uint8_t> bytes, std::string_view source) {
    const std::string password = platform::Settings::getString(ZipCompress::kPasswordSetting);
    return platform::ZipArchive::readText(bytes, password, source);
}

/// Logs a failed read, and writes it to the test log too so a test build shows it.
void reportFailure(const std::string& reason) {
    const std::string line = std::string(kLogPrefix) + reason;
    platform::Log::warning(line);
    if (core::ShareClass::hooks.testLog) core::ShareClass::hooks.testLog(line);
}

/// Keeps the text of a good read; says whether it was one.
bool keep(platform::ParseResult<std::string> result, std::string& backStr) {
    if (!result) return false;
    backStr = std::move(result.value());
    return true;
}

} // namespace

bool ZipCompress::UnzipFile(std::string_view _filePathName, std::string& backStr) {
    if (_filePathName.empty()) return false;
    const std::string path(_filePathName);
    const std::vector<std::uint8_t> bytes = platform::Resources::loadBytes(path);
    if (bytes.empty()) {
        reportFailure("no zipped resource \"" + path + "\"");
        return false;
    }
    auto result = readArchive(bytes, path);
    if (!result) {
        reportFailure("\"" + path + "\": " + result.error().message);
        return false;
    }
    return keep(std::move(result), backStr);
}

bool ZipCompress::UnzipFile(std::span<const std::uint8_t> _fileBytes, std::string& backStr) {
    if (_fileBytes.data() == nullptr) return false;
    return keep(readArchive(_fileBytes, "zip bytes"), backStr);
}

bool ZipCompress::UnzipFile(std::istream* _inputStream, std::string& backStr) {
    if (_inputStream == nullptr) return false;
    _inputStream->clear();
    _inputStream->seekg(0);
    std::vector<std::uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(*_inputStream), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure& e) {
        // A file stream throws from its buffer when the read itself fails (a folder, a disk error).
        reportFailure(std::string("the zip stream cannot be read: ") + e.what());
        return false;
    }
    return keep(readArchive(bytes, "zip stream"), backStr);
}

} // namespace wordwheel
