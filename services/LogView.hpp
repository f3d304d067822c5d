#pragma once
// The on-screen log: a panel, shown and hidden by its button, that lists the analytics report
// lines and debug messages of the engine log as they are written. One per process: the first one
// woken survives scene loads and a later copy destroys itself. It takes the log's handler slot
// when it starts.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Canvas;
class Text;
} // namespace platform

namespace services {

class LogView;

/// The on-screen log's statics, in one resettable block: process-start values below.
struct LogViewStatics {
    platform::Ref<LogView> instance;
};

/// The on-screen log. Its static writers are what other screens call. Main thread only.
class LogView : public platform::Component {
    static LogViewStatics& statics() { return platform::staticState<LogViewStatics>(); }

public:
    /// The mark of a debug line.
    static constexpr std::string_view kDebugMark = "<DebugMessage> ";
    /// The word every debug line carries, which the log keeps.
    static constexpr std::string_view kDebugWord = "DebugMessage";
    /// The mark of an analytics report line.
    static constexpr std::string_view kReportMark = "FlurryAnalyticsReport";
    /// Texts longer than this many characters widen the content.
    static constexpr int kWideText = 45;
    /// Content width per character of a wide text, and the margin added to it.
    static constexpr float kCharWidth = 20, kWidthMargin = 68;
    /// Content height per kept line, and the margin added to it.
    static constexpr float kLineHeight = 50, kHeightMargin = 40;
    /// The content's size while it holds few lines.
    static constexpr float kPanelWidth = 956, kPanelHeight = 390;
    /// Above this many lines, the shown content grows with them.
    static constexpr int kPanelLines = 7;
    /// The button's label while the panel is hidden, and while it is shown.
    static inline const std::string kShowLabel = "展开", kHideLabel = "收起";

    /// The live log (null until one wakes).
    static platform::Ref<LogView>& instance() { return statics().instance; }

    /// The overlay's canvas, drawn through the scene's main camera.
    platform::Ref<platform::Canvas> canvas;
    /// The show or hide button.
    platform::Ref<platform::Button> showButton;
    /// Whether the panel is shown.
    bool isShowing = false;
    /// The log panel.
    platform::Ref<platform::GameObject> panel;
    /// The scrolling content, sized to the kept lines.
    platform::Ref<platform::GameObject> Content;
    /// The text that shows the log.
    platform::Ref<platform::Text> Message;
    /// The show or hide button's label.
    platform::Ref<platform::Text> button;
    /// The kept text.
    std::string m_logs;
    /// The number of kept lines.
    int line = 0;

    /// Writes the info line "<DebugMessage> " + text.
    static void LogMsg(std::string_view text);
    /// Writes the info line "[FlurryAnalyticsReport] <event> { key:value }".
    static void LogReport(std::string_view event, std::string_view key, std::string_view value);
    /// Whether the log keeps a text: a report line or a debug line.
    static bool keeps(std::string_view text);

    /// Registers the fields and the buttons' methods.
    static void bind(platform::TypeBuilder<LogView>& t);
    /// Shows the panel with the kept text, or hides it.
    void OnShowButtonClick();
    /// Empties the log.
    void Clear();
    /// Keeps one log line (main thread): widens the content for a long text, grows it by a line.
    void append(platform::LogLevel level, const std::string& text);

protected:
    /// Becomes the instance and survives scene loads, or destroys its duplicate object.
    void awake() override;
    /// Binds the canvas to the main camera (again after each scene change) and takes the log's handler slot.
    void start() override;
    void onDestroy() override;

private:
    void bindCamera();
    void setContentSize(float width, float height);
    platform::Vec2 contentSize() const;
};

} // namespace services
