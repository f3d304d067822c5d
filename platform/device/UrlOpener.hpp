#pragma once
// Opening a web or mail link in the desktop's own programs, through one replaceable function.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Opens links on the desktop. Only http, https and mailto links are passed on; anything else
/// (file:, javascript:, intent:, a link with spaces or control characters...) is refused with a
/// warning. The opening itself goes through a backend function, SDL_OpenURL by default, so that
/// tests can see what would have been opened without starting a browser. Main thread only.
class UrlOpener {
public:
    /// Opens a link; true when the link was safe and the backend reports success.
    using Backend = std::function<bool(const std::string& url)>;
    /// Longest link passed on.
    static constexpr std::size_t kMaxLength = 8192;

    /// Checks the link and, when it is safe, hands it to the backend; false (logged) otherwise.
    static bool open(std::string_view url);
    /// Whether the link may be opened: an http(s) link with a host, or a mailto link, no blanks or controls.
    static bool isAllowed(std::string_view url);
    /// Replaces the backend (an empty function puts SDL_OpenURL back; so does resetStatics()).
    static void setBackend(Backend backend);
};

} // namespace platform
