#include "core/Splash.hpp"

#include "core/ConfigClass.hpp"
#include "core/GameDataM.hpp"
#include "core/HttpRequestUtil.hpp"
#include "core/MissingService.hpp"
#include "core/NewCelue.hpp"
#include "core/PictureSeams.hpp"
#include "core/ShareClass.hpp"
#include "core/multiLangConst.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/files/RegularFile.hpp"
#include "platform/formats/TextFormat.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/WebRequest.hpp"
#include "platform/net/WebRequests.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <filesystem>
#include <optional>

namespace core {
namespace {

using platform::Log;

/// The interpreter outlives the splash scene: every later screen asks it.
struct SplashState {
    std::unique_ptr<NewCelue> interpreter;
};

/// The cURL-level limit; the wait itself gives up after four seconds of frame time.
constexpr float kTransferTimeOut = 30;
/// A body this short cannot be a configuration.
constexpr std::size_t kShortestBody = 3;
/// The cache holds a download, so it is no larger than a download may be.
constexpr std::uintmax_t kLargestCache = platform::WebRequest::kMaxBodyBytes;

std::filesystem::path cacheFile() { return platform::Prefs::folder() / Splash::kCacheFile; }

/// The cache's text; empty when there is none, and also (with one warning) when it cannot be
/// read, which falls back to the built-in copy like a damaged cache does.
std::string readCache() {
    const std::filesystem::path file = cacheFile();
    platform::FileProblem problem;
    std::optional<std::string> text = platform::RegularFile::read<std::string>(file, kLargestCache, problem);
    if (text) return std::move(*text);
    if (!problem.missing)
        Log::warning("splash: the configuration cache " + file.string() + " " + problem.text + "; using the built-in one");
    return {};
}

/// Replaces the cache in one step: a crash mid-write leaves the previous copy, never half a file.
void writeCache(const std::string& text) {
    if (platform::FileProblem problem; !platform::RegularFile::replace(cacheFile(), text, problem))
        Log::error("splash: the configuration cache " + cacheFile().string() + " " + problem.text);
}

/// The downloaded body as text: only a real UTF-8 byte-order mark is dropped.
std::string bodyText(const std::string& body) {
    if (body.size() <= kShortestBody) return {};
    return platform::Unicode::sanitize(platform::Unicode::stripBom(body));
}

void testLog(const std::string& line) {
    if (ShareClass::hooks.testLog) ShareClass::hooks.testLog(line);
}

} // namespace

void Splash::bind(platform::TypeBuilder<Splash>& t) {
    t.field("jinduBar", &Splash::jinduBar)
        .field("isUpdateFinish", &Splash::isUpdateFinish)
        .field("process", &Splash::process)
        .field("progresstext", &Splash::progresstext)
        .method("SetUpdateConfig", &Splash::SetUpdateConfig)
        .method("UpdateText", &Splash::UpdateText);
}

NewCelue* Splash::interpreter() { return platform::staticState<SplashState>().interpreter.get(); }

void Splash::start() {
    // The engine loads in the background at full speed and paces at 60 frames anyway.
    platform::Input::setMultiTouchEnabled(false);
    GameDataM::Start();
    // The word-to-emoji progress needs its first-launch keys before any screen reads its level.
    callSeam(pictureSeams().EmojigameData_InitData, "EmojigameData", "the word-to-emoji levels start from level 0");
    async = platform::SceneManager::loadAsync("Start");
    if (async) async->setAllowSceneActivation(false);
    startRoutine(barCreep());
    startRoutine(mainSequence());
}

platform::Routine Splash::barCreep() {
    while (process < 0.6f && !isUpdateFinish) {
        process += 0.01f;
        showProgress();
        co_await platform::waitSeconds(0.02);
    }
}

platform::Routine Splash::mainSequence() {
    platform::staticState<SplashState>().interpreter = std::make_unique<NewCelue>();
    const std::string path = ShareClass::TestMode ? kTestConfigPath : kConfigPath;
    const auto request = platform::WebRequest::get(platform::WebRequests::serverUrl(path), kTransferTimeOut);
    auto download = HttpRequestUtil::DoHttpRequest(this, request, [this, request](bool success) {
        onDownload(success, success ? request->text() : std::string());
    });
    co_await std::move(download);
    while (process < 0.6f) {
        process += 0.05f;
        showProgress();
        co_await platform::waitSeconds(0.02);
    }
    co_await platform::waitSeconds(0.2);
    while (process < 1 && isUpdateFinish) {
        process += 0.12f;
        showProgress();
        co_await platform::waitSeconds(0.01);
    }
    process = 1;
    showProgress();
    co_await platform::endOfFrame();
    if (async) async->setAllowSceneActivation(true);
    else Log::error("splash: the launch scene \"Start\" could not be loaded");
}

void Splash::onDownload(bool success, const std::string& body) {
    const std::string downloaded = success ? bodyText(body) : std::string();
    if (success && downloaded.empty())
        Log::warning("splash: the downloaded configuration is empty (" + std::to_string(body.size()) +
                     " bytes; 3 or fewer count as none); using the cached or built-in one");
    if (!downloaded.empty()) {
        SetUpdateConfig(downloaded);
        testLog("Get json");
    }
    NewCelue* celue = interpreter();
    if (celue && celue->config) {
        writeCache(downloaded); // it has just proved valid
        return;
    }
    // No usable download: the last good copy, then the built-in one, which is always valid.
    const std::string cached = readCache();
    if (!cached.empty()) {
        testLog("Using cache");
        SetUpdateConfig(cached);
    }
    if (celue && celue->config) return;
    if (!cached.empty()) Log::warning("splash: the cached configuration is not valid; using the built-in one");
    testLog("Using default");
    SetUpdateConfig(platform::Resources::loadText(kBuiltInConfig));
}

void Splash::SetUpdateConfig(const std::string& text) {
    auto parsed = ConfigClass::parse(text);
    NewCelue* celue = interpreter();
    if (!parsed.ok() || !celue) {
        Log::warning("splash: not a valid strategy configuration: " + parsed.error().message);
        return;
    }
    celue->config = std::move(parsed.value());
    celue->init();
    isUpdateFinish = true;
}

void Splash::UpdateText(float progress) {
    if (!progresstext) return;
    const std::string language = platform::Prefs::getString("Language", "English");
    const std::string loading = multiLangConst::GetValue(language, "loading")
                                    .value_or(multiLangConst::GetValue("English", "loading").value_or("loading"));
    progresstext->setText(platform::TextFormat::format("{0}...{1}%", loading, int(progress * 100)));
}

void Splash::showProgress() {
    if (jinduBar) jinduBar->setFillAmount(process);
    UpdateText(process);
}

} // namespace core
