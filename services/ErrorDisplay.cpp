/*
 * Builds a hidden canvas under the component's own object and fills it from the engine log. Waking
 * creates the label and the button once, enabling installs a filter and a handler in LogFeed, and
 * a line that passes is added to m_logs, whose whole text then goes to the label. Visibility is
 * separate: update copies Log to the overlay, so lines gather while it is hidden too.
 */
#include "services/ErrorDisplay.hpp"

#include "services/LogFeed.hpp"
#include "services/LogView.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace services {
namespace {

using platform::GameObject;
using platform::Vec2;

/// Drawn above the game's canvases and the on-screen log.
constexpr int kSortingOrder = 32001;
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kButtonColor{0.85f, 0.85f, 0.85f, 1};
/// Where the text and the button stand: screen pixels from the top-left corner.
constexpr Vec2 kLabelAt{0, 0}, kLabelSize{200, 200};
constexpr Vec2 kButtonAt{50, 1130}, kButtonSize{130, 70};

/// A child placed by its top-left corner in screen pixels from the parent's top-left corner.
GameObject* placed(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* object = GameObject::create(name, parent);
    auto& t = object->transform();
    t.setAnchorMin({0, 1});
    t.setAnchorMax({0, 1});
    t.setPivot({0, 1});
    // Y grows upwards from the top-left anchor, so a distance down the screen is negated: the
    // button's {50, 1130} becomes {50, -1130}.
    t.setAnchoredPosition({at.x, -at.y});
    t.setSizeDelta(size);
    return object;
}

platform::Text* text(GameObject* object, const std::string& content, platform::Color color) {
    auto* label = object->addComponent<platform::Text>();
    label->setFontSize(ErrorDisplay::kFontSize);
    label->setColor(color);
    label->setText(content);
    return label;
}

} // namespace

void ErrorDisplay::bind(platform::TypeBuilder<ErrorDisplay>& t) {
    t.field("Log", &ErrorDisplay::Log).method("ClearLog", &ErrorDisplay::ClearLog);
}

bool ErrorDisplay::keeps(std::string_view text) { return text.find(LogView::kReportMark) != std::string_view::npos; }

void ErrorDisplay::awake() {
    platform::dontDestroyOnLoad(&gameObject());
    buildOverlay();
}

void ErrorDisplay::buildOverlay() {
    GameObject* overlay = GameObject::create("ErrorDisplayOverlay", &gameObject());
    // Hidden before its parts are added, so nothing shows until update finds Log on.
    overlay->setActive(false);
    overlay->addComponent<platform::Canvas>()->setSortingOrder(kSortingOrder);
    label_ = text(placed("Label", overlay, kLabelAt, kLabelSize), "", kRed);
    label_->setRichText(false); // log lines show their angle brackets as written
    GameObject* clear = placed("Clear", overlay, kButtonAt, kButtonSize);
    clear->addComponent<platform::Image>()->setColor(kButtonColor);
    clear->addComponent<platform::Button>()->onClick().addListener(this, [this] { ClearLog(); });
    // Rich text is not switched off here as it is for the log label: kClearLabel carries its font
    // size in a tag.
    GameObject* caption = placed("Label", clear, {0, 0}, kButtonSize);
    text(caption, kClearLabel, {0, 0, 0, 1})->setAlignment(platform::TextAnchor::MiddleCenter);
    overlay_ = overlay;
}

void ErrorDisplay::onEnable() {
    // The handler holds a Ref instead of a bare pointer, so a line that arrives after the
    // component is gone finds null and is dropped.
    LogFeed::install(&ErrorDisplay::keeps, [self = platform::Ref<ErrorDisplay>(this)](platform::LogLevel level,
                                                                                      const std::string& text) {
        if (ErrorDisplay* display = self.get()) display->append(level, text);
    });
}

void ErrorDisplay::onDisable() { LogFeed::uninstall(); }

void ErrorDisplay::update() {
    if (overlay_) overlay_->setActive(Log);
}

// Does not call keeps itself; the filter handed to install does that job, so a direct caller must
// pass report lines only. The text grows until ClearLog empties it.
void ErrorDisplay::append(platform::LogLevel level, const std::string& text) {
    m_logs += LogFeed::entry(level, text);
    if (label_) label_->setText(m_logs);
}

// Empties the stored text as well as the label; clearing the label alone would bring the old lines
// back with the next append.
void ErrorDisplay::ClearLog() {
    m_logs.clear();
    if (label_) label_->setText("");
}

} // namespace services
