// The loading side of the cross-promotion manager: the document, the icon package downloads and
// loads, the install check and the reload passes.

#include "services/PushManager.hpp"

#include "services/AndroidUtil.hpp"
#include "services/FlurryReport.hpp"
#include "services/PushIconPackage.hpp"
#include "services/WebRequestUtil.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/assets/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/net/WebRequest.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

namespace services {
namespace {

using platform::Log;
namespace fs = std::filesystem;

/// The cURL-level limit; the runner itself gives up after the manager's time-outs.
constexpr float kTransferTimeOut = 30;

/// The document is as large as a download may be at most.
constexpr std::uintmax_t kLargestDocument = platform::WebRequest::kMaxBodyBytes;

/// A URL path segment: unreserved characters as they are, every other byte as %XX.
std::string encodeSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

/// Every file under the folder, in all subfolders, by file name with its length.
std::map<std::string, std::uintmax_t> indexFiles(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> index;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code sizeError;
        if (!it->is_regular_file(sizeError)) continue;
        const std::uintmax_t size = it->file_size(sizeError);
        if (!sizeError) index[it->path().filename().string()] = size;
    }
    return index;
}

std::string cachedText() {
    platform::FileProblem problem;
    std::optional<std::string> text = platform::RegularFile::read<std::string>(PushManager::cacheFile(), kLargestDocument, problem);
    if (text) return std::move(*text);
    if (!problem.missing) Log::warning("PushManager: the cached document " + PushManager::cacheFile().string() + " " + problem.text);
    return {};
}

} // namespace

fs::path PushManager::cacheFile() { return platform::Prefs::folder() / kCacheFile; }

fs::path PushManager::assetFolder() { return platform::Prefs::folder() / kAssetFolder; }

// Only a document that parses replaces the cache, in one rename: a failed, empty or damaged
// answer leaves the last good copy as it was.
std::optional<PushConfig> PushManager::readDocument(bool downloaded, const std::string& body) const {
    if (downloaded) {
        if (std::optional<PushConfig> fresh = PushConfig::parse(body, "cross-promotion document")) {
            platform::FileProblem problem;
            if (!platform::RegularFile::replace(cacheFile(), body, problem))
                Log::error("File Write error:" + cacheFile().string() + " " + problem.text);
            return fresh;
        }
        Log::warning("PushManager: the downloaded document is not one; the cached or built-in one is used");
    }
    const std::string cached = cachedText();
    if (!cached.empty())
        if (std::optional<PushConfig> config = PushConfig::parse(cached, "cached cross-promotion document")) return config;
    if (!platform::Resources::exists(resourceURL)) return std::nullopt;
    return PushConfig::parse(platform::Resources::loadText(resourceURL), "built-in cross-promotion document");
}

platform::Routine PushManager::LoadConfig() {
    const auto request = platform::WebRequest::get(platform::WebRequests::serverUrl(configURL), kTransferTimeOut);
    bool downloaded = false;
    co_await WebRequestUtil::DoServerRequest(request, [&downloaded](bool ok) { downloaded = ok; }, kConfigTimeOut);
    pushConfig = readDocument(downloaded, downloaded ? request->text() : std::string());
    Log::info(std::string("『PushManager』Json pull State:") + (downloaded ? "True" : "False"));
    if (!pushConfig) co_return; // nothing to show, and no further pass
    if (eliminateSelf) {
        // The build's own identifier unless the scene names another.
        const std::string self = appPackageName.empty() ? platform::Settings::getString("app.identifier") : appPackageName;
        std::erase_if(pushConfig->PushList, [&self](const PushItem& item) { return item.packageName == self; });
    }
    AfterLoadConfig();
    if (downloaded) startRoutine(DownLoadAssetBundle());
    else startRoutine(LoadAsset());
}

void PushManager::AfterLoadConfig() {
    SetPanelData();
    InstallCheck();
}

void PushManager::InstallCheck() {
    if (!pushConfig) return;
    for (const PushItem& item : pushConfig->PushList) {
        const std::string& name = item.packageName; // a package identifier: checked when parsed
        if (!platform::Prefs::hasKey(name)) {
            platform::Prefs::setInt(name, AndroidUtil::IsPackageInstalled(name) ? kWasInstalled : kNotInstalled);
        } else if (platform::Prefs::getInt(name) == kNotInstalled && AndroidUtil::IsPackageInstalled(name)) {
            platform::Prefs::setInt(name, kWasInstalled);
            FlurryReport::PushStateReport(kInstalled, name);
        }
        const bool leftOut = !pushConfig->PushMode_Install && !item.PushMode_Install &&
                             platform::Prefs::getInt(name) == kWasInstalled;
        if (leftOut && std::find(InstalledList.begin(), InstalledList.end(), name) == InstalledList.end())
            InstalledList.push_back(name);
    }
    pushCount = int(pushConfig->PushList.size()) - int(InstalledList.size());
}

platform::Routine PushManager::DownLoadAssetBundle() {
    if (!pushConfig) co_return;
    std::error_code error;
    if (!fs::is_directory(assetFolder(), error)) {
        fs::create_directories(assetFolder(), error);
        Log::info("Create Directory");
    }
    const std::map<std::string, std::uintmax_t> index = indexFiles(assetFolder());
    Log::info("Start DownLoad Asset");
    const std::vector<PushItem> items = pushConfig->PushList; // a copy: the list may change between frames
    for (const PushItem& item : items) {
        const auto cached = index.find(item.packageName);
        if (cached != index.end() && double(cached->second) == double(item.assetSize)) continue;
        co_await downloadOne(item);
    }
    startRoutine(LoadAsset());
}

// The bytes go to a temporary file renamed into place once complete; a body longer than the
// entry announced (at most 1 MiB) ends the download and leaves the old file.
platform::Routine PushManager::downloadOne(const PushItem& item) {
    const std::string url = platform::WebRequests::serverUrl(serverURL + encodeSegment(item.packageName));
    const auto cap = std::size_t(std::ceil(item.assetSize));
    const auto request = platform::WebRequest::download(url, fs::path(kAssetFolder) / item.packageName,
                                                        platform::Prefs::folder(), kTransferTimeOut, cap);
    bool ok = false;
    co_await WebRequestUtil::DoServerRequest(request, [&ok](bool done) { ok = done; }, kAssetTimeOut);
    Log::info(std::string("DownLoad ") + (ok ? "True" : "False") + ":" + (assetFolder() / item.packageName).string());
}

platform::Routine PushManager::LoadAsset() {
    const std::vector<PushItem> items = pushConfig ? pushConfig->PushList : std::vector<PushItem>();
    for (const PushItem& item : items) {
        if (assetDic.contains(item.packageName)) continue; // an icon once loaded stays
        if (platform::SpriteRef icon = PushIconPackage::load(assetFolder() / item.packageName, item.packageName)) {
            assetDic[item.packageName] = std::move(icon);
            Log::info("LoadAsset:" + item.packageName);
        }
        co_await platform::nextFrame(); // one decode a frame
    }
    isLoadOver = true;
    startRoutine(ContinueDownload());
}

platform::Routine PushManager::ContinueDownload() {
    const int budget = DownLoadTimes--;
    if (budget < 0) co_return;
    co_await platform::waitSeconds(kReloadGap);
    startRoutine(LoadConfig());
}

} // namespace services
