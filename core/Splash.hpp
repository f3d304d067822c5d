#pragma once
// The app's first scene: writes the first-launch defaults, loads "Start" in the background,
// fetches the strategy configuration (or takes the cached or built-in copy), hands it to the
// strategy interpreter, and only then lets "Start" appear, network or not.

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <memory>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace core {

class NewCelue;

/// The splash screen's progress bar and start-up sequence.
class Splash : public platform::Component {
public:
    /// Where the configuration lives on the server.
    static constexpr const char* kConfigPath = "/WordServer/nimbo2_config.json";
    /// The test build's configuration.
    static constexpr const char* kTestConfigPath = "/WordServer/nimbo2_test.json";
    /// The last configuration that proved valid, in the data folder.
    static constexpr const char* kCacheFile = "nimbo2_config";
    /// The configuration shipped with the app.
    static constexpr const char* kBuiltInConfig = "Config/BeanConfig";

    /// The background load of "Start", held until the sequence ends.
    std::shared_ptr<platform::AsyncLoad> async;
    /// The bar; its fill amount shows the progress.
    platform::Ref<platform::Image> jinduBar;
    /// A valid configuration has been loaded and interpreted.
    bool isUpdateFinish = false;
    /// The progress shown, 0 to 1.
    float process = 0.1f;
    /// The percentage label.
    platform::Ref<platform::Text> progresstext;

    /// Registers the fields and methods.
    static void bind(platform::TypeBuilder<Splash>& t);
    /// Parses the text; a valid configuration goes to the interpreter, which then runs its start-up.
    void SetUpdateConfig(const std::string& text);
    /// Shows "<loading>...<percent>%" in the stored picture-family language.
    void UpdateText(float progress);
    /// The interpreter the splash made; it lives for the rest of the process.
    static NewCelue* interpreter();

protected:
    void start() override;

private:
    platform::Routine barCreep();
    platform::Routine mainSequence();
    void onDownload(bool success, const std::string& body);
    void showProgress();
};

} // namespace core
