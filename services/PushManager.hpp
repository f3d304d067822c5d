#pragma once
// The cross-promotion manager: a persistent object of the splash that fetches the promotion
// document from the game server (with a cache and a built-in copy), downloads one icon package
// per promoted app, checks which apps are installed, and shows their icons in a strip over the
// scene when a picture or word-to-emoji level is solved. A tap opens the app's store page. The
// picture family's banner is hidden while icons show, and every display, tap and new install is
// reported, the displays one every five seconds.

#include "services/PushConfig.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/Template.hpp"
#include "platform/engine/TypeRegistry.hpp"
#include "platform/ui/Sprite.hpp"

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Canvas;
class Scene;
} // namespace platform

namespace services {

class PushManager;
class PushPanelCtrl;

/// How the strip and its cells are sized.
enum class PushSizeMode { Auto = 0, Custom = 1, Server = 2 };
/// When the strip shows: by itself after every scene change, or only when asked.
enum class PushShowMode { Auto = 0, Custom = 1 };

/// The layout values the manager shares with the panel.
struct PanelSettingData {
    platform::Vec2 DesignSize;                ///< the icons' design size
    PushSizeMode SizeMode = PushSizeMode::Auto; ///< the sizing mode
    platform::Vec2 PanelSize;                 ///< panel size (custom and server modes)
    platform::Vec2 CellSize;                  ///< cell size (custom and server modes)
    platform::Vec2 CellSpacing;               ///< cell spacing (custom and server modes)
    float PanelHeight = 0;                    ///< panel height (auto mode)
};

/// The manager's statics, in one resettable block.
struct PushManagerStatics {
    platform::Ref<PushManager> instance; ///< the live manager
    PanelSettingData panelSettingData;   ///< the shared layout values
};

/// One per process. Main thread only: the loading passes, the panel and the reports are
/// frame-stepped routines of the manager, which outlives every scene.
class PushManager : public platform::Component {
    static PushManagerStatics& state() { return platform::staticState<PushManagerStatics>(); }

public:
    /// The document's path on the game server.
    static constexpr const char* kConfigPath = "/WordServer/CrossPromote_Duoglyph/PushConfig";
    /// The icon packages' folder on the game server.
    static constexpr const char* kAssetPath = "/WordServer/CrossPromote_Duoglyph/";
    /// The cached document in the data folder.
    static constexpr const char* kCacheFile = "PushConfig";
    /// The icon package cache in the data folder.
    static constexpr const char* kAssetFolder = "PushAsset";
    /// The built-in document.
    static constexpr const char* kBuiltInConfig = "Config/PushConfig";
    /// Frame-time seconds the document request may take.
    static constexpr float kConfigTimeOut = 4;
    /// Frame-time seconds one icon package download may take.
    static constexpr float kAssetTimeOut = 8;
    /// Seconds from the end of a loading pass to the next.
    static constexpr float kReloadGap = 45;
    /// Seconds between two display reports.
    static constexpr float kReportGap = 5;
    /// Loading passes after the first.
    static constexpr int kReloads = 4;
    /// Report states: shown, clicked, installed.
    static constexpr int kShown = 0, kClicked = 1, kInstalled = 2;
    /// Install states stored under a package name.
    static constexpr int kNotInstalled = 1, kWasInstalled = 2;

    // Settings (scene data).
    std::string configURL = kConfigPath;     ///< the document's path on the server host
    std::string serverURL = kAssetPath;      ///< the icon folder's path on the server host
    std::string resourceURL = kBuiltInConfig; ///< the built-in document
    bool eliminateSelf = false;              ///< drop this app's own entry
    std::string appPackageName;              ///< this app's own package identifier (empty: the setting "app.identifier")
    platform::TemplateRef ppcTemplate;       ///< the panel template (carries PushPanelCtrl)
    bool multiCanvas = false;                ///< use the canvas of the object named canvasTag
    std::string canvasTag;                   ///< that object's name (the engine has no tags)
    platform::Vec2 DesignCellSize;           ///< the icons' design size
    PushSizeMode SizeMode = PushSizeMode::Auto; ///< the sizing mode
    platform::Vec2 PanelSize;                ///< panel size of the custom mode
    platform::Vec2 CellSize;                 ///< cell size of the custom mode
    platform::Vec2 CellSpacing;              ///< cell spacing of the custom mode
    float PanelHeight = 0;                   ///< panel height of the auto mode
    PushShowMode ShowMode = PushShowMode::Auto; ///< when the strip shows
    float Delay = 0;                         ///< seconds after a scene change in the automatic show mode

    // Runtime state.
    std::optional<PushConfig> pushConfig;              ///< the document in use, or none
    std::map<std::string, platform::SpriteRef> assetDic; ///< package name to icon
    std::vector<std::string> InstalledList;            ///< packages left out of the strip
    int pushCount = 0;                                 ///< apps the strip can show
    bool isLoadOver = false;                           ///< the first loading pass has ended
    int DownLoadTimes = kReloads;                      ///< loading passes still to come
    platform::Ref<platform::Canvas> canvas;            ///< the canvas of the current scene's strip
    platform::Ref<PushPanelCtrl> ppc;                  ///< the current scene's strip
    std::vector<std::pair<std::string, platform::Ref<platform::GameObject>>> showedDic; ///< shown icons in order
    std::deque<std::pair<std::string, int>> queue;     ///< display reports to send: package, state

    /// The live manager; made (defaults only, no panel template) and kept when none exists.
    static PushManager* Instance();
    /// The live manager, or null (nothing is made).
    static PushManager* live() { return state().instance.get(); }
    /// The layout values shared with the panel.
    static PanelSettingData& GetPanelSettingData() { return state().panelSettingData; }
    /// Points the core's cross-promotion seams at the live manager.
    static void installSeams();
    /// Registers the settings and the methods.
    static void bind(platform::TypeBuilder<PushManager>& t);

    /// Shows the strip once the document is loaded and enough apps are promotable; hides the banner while icons show.
    void Push();
    /// Hides the strip (its icons stay) and asks for the banner again.
    void Pull();
    /// The number of shown icons.
    int ShowedCount() const { return int(showedDic.size()); }
    /// The canvas of the current scene's strip, or null.
    platform::Canvas* GetCanvas() const;
    /// Copies the settings (or the document's layout) into the shared layout values.
    void SetPanelData();
    /// Stores each app's install state, reports new installs and counts the promotable apps.
    void InstallCheck();
    /// SetPanelData then InstallCheck.
    void AfterLoadConfig();
    /// Adds the icon of a package that has one, is not shown and is not installed.
    void PushOne(const std::string& name);
    /// The icons' scale: the sizing mode's cell size over the design size.
    platform::Vec2 GetPushCellScale() const;
    /// Queues a report; the queue sends one every kReportGap seconds.
    void Report(int type, const std::string& name);

    /// A loading pass: the document, then the downloads or the loads, then the next pass.
    platform::Routine LoadConfig();
    /// Downloads the icon packages that are missing or of the wrong length, then loads them.
    platform::Routine DownLoadAssetBundle();
    /// Makes an icon of every cached package without one, then schedules the next pass.
    platform::Routine LoadAsset();
    /// Waits kReloadGap seconds and starts the next pass while the budget lasts.
    platform::Routine ContinueDownload();

    /// The cached document's path.
    static std::filesystem::path cacheFile();
    /// The icon package cache's folder.
    static std::filesystem::path assetFolder();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    std::optional<PushConfig> readDocument(bool downloaded, const std::string& body) const;
    platform::Routine downloadOne(const PushItem& item);
    platform::Routine sendReports();
    void onSceneLoaded(platform::Scene& scene);
    platform::Canvas* findCanvas(platform::Scene& scene) const;
    bool isShown(const std::string& name) const;
    void shuffleShown();
    void setBanner(bool show) const;
};

} // namespace services
