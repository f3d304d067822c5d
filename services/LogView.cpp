/*
 * Writes marked lines to the engine log and gathers the marked lines that come back into one
 * string shown on a panel. The static writers never touch the panel: their text passes through the
 * log's handler, the keeps filter and the receiver before append adds it. The text and the line
 * count grow together, and the content's size is worked out from them.
 */
#include "services/LogView.hpp"

#include "services/FirstCopy.hpp"
#include "services/LogFeed.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/formats/Unicode.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Camera2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

namespace services {

void LogView::LogMsg(std::string_view text) { platform::Log::info(std::string(kDebugMark) + std::string(text)); }

void LogView::LogReport(std::string_view event, std::string_view key, std::string_view value) {
    platform::Log::info("[" + std::string(kReportMark) + "] <" + std::string(event) + "> { " + std::string(key) + ":" +
                        std::string(value) + " }");
}

// The marks are searched for anywhere in the text, so a line written elsewhere is kept too if it
// contains one.
bool LogView::keeps(std::string_view text) {
    return text.find(kReportMark) != std::string_view::npos || text.find(kDebugWord) != std::string_view::npos;
}

void LogView::bind(platform::TypeBuilder<LogView>& t) {
    t.field("canvas", &LogView::canvas)
        .field("showButton", &LogView::showButton)
        .field("isShowing", &LogView::isShowing)
        .field("panel", &LogView::panel)
        .field("Content", &LogView::Content)
        .field("Message", &LogView::Message)
        .field("button", &LogView::button)
        .method("OnShowButtonClick", &LogView::OnShowButtonClick)
        .method("Clear", &LogView::Clear);
}

void LogView::awake() { FirstCopy::keep(*this, instance()); }

void LogView::start() {
    bindCamera();
    // Registered under this object so that onDestroy can remove it; otherwise a scene change would
    // call into a destroyed log.
    platform::SceneManager::activeSceneChanged().add(this, [this](platform::Scene*, platform::Scene*) { bindCamera(); });
    if (panel) panel->setActive(isShowing);
    LogFeed::install(&LogView::keeps, [](platform::LogLevel level, const std::string& text) {
        // The instance is looked up for each line instead of being captured, so a line arriving
        // while there is none is dropped.
        if (LogView* view = instance().get()) view->append(level, text);
    });
}

void LogView::onDestroy() {
    platform::SceneManager::activeSceneChanged().remove(this);
    // Only the live log took the slot; a copy giving way leaves it alone.
    if (instance().get() == this) LogFeed::uninstall();
}

void LogView::bindCamera() {
    if (!canvas) return;
    canvas->setRenderMode(platform::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(platform::Camera2D::main());
}

void LogView::append(platform::LogLevel level, const std::string& text) {
    const std::size_t length = platform::Unicode::length(text);
    // The length counts characters, not bytes. A text of 46 gives a width of 46 * 20 + 68 = 988;
    // one of 45 leaves the width alone.
    if (length > std::size_t(kWideText)) setContentSize(float(length) * kCharWidth + kWidthMargin, contentSize().y);
    m_logs += LogFeed::entry(level, text);
    if (Message) Message->setText(m_logs);
    ++line;
    setContentSize(contentSize().x, float(line) * kLineHeight + kHeightMargin);
}

void LogView::OnShowButtonClick() {
    isShowing = !isShowing;
    if (panel) panel->setActive(isShowing);
    if (button) button->setText(isShowing ? kHideLabel : kShowLabel);
    if (!isShowing) return;
    if (Message) Message->setText(m_logs);
    // Seven lines need 7 * 50 + 40 = 390, exactly the panel height, so growth starts at the eighth
    // with 440.
    setContentSize(kPanelWidth, line > kPanelLines ? float(line) * kLineHeight + kHeightMargin : kPanelHeight);
}

void LogView::Clear() {
    m_logs.clear();
    if (Message) Message->setText("");
    // The count must restart with the text, since the next append derives the height from it.
    line = 0;
    setContentSize(kPanelWidth, kPanelHeight);
}

void LogView::setContentSize(float width, float height) {
    if (Content) Content->transform().setSizeDelta({width, height});
}

platform::Vec2 LogView::contentSize() const { return Content ? Content->transform().sizeDelta() : platform::Vec2{}; }

} // namespace services
