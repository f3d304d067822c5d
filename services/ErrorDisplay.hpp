#pragma once
// A plainer on-screen log: while its setting Log is on, the analytics report lines of the engine
// log stand in red in the screen's top-left corner, with a button that empties them. It survives
// scene loads and holds the log's handler slot while enabled (so it takes turns with LogView by
// the order they install).

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <string_view>

namespace platform {
class Text;
} // namespace platform

namespace services {

/// The report-line overlay. Main thread only.
class ErrorDisplay : public platform::Component {
public:
    /// The kept text's font size.
    static constexpr int kFontSize = 30;
    /// The button's label.
    static inline const std::string kClearLabel = "<size=30>Clear</size>";

    /// The kept text.
    std::string m_logs;
    /// Whether the overlay is drawn (scene setting).
    bool Log = false;

    /// Registers the setting and the button's method.
    static void bind(platform::TypeBuilder<ErrorDisplay>& t);
    /// Whether the overlay keeps a text: only report lines.
    static bool keeps(std::string_view text);
    /// Keeps one report line (main thread).
    void append(platform::LogLevel level, const std::string& text);
    /// Empties the kept text (the overlay's button).
    void ClearLog();

protected:
    /// Survives scene loads and builds its overlay, hidden.
    void awake() override;
    /// Takes the log's handler slot.
    void onEnable() override;
    /// Frees the log's handler slot.
    void onDisable() override;
    /// Shows the overlay exactly while Log is on.
    void update() override;

private:
    platform::Ref<platform::GameObject> overlay_;
    platform::Ref<platform::Text> label_;
    void buildOverlay();
};

} // namespace services
