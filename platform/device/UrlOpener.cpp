/*
 * Filters links before handing them to a replaceable opener. open() first asks isAllowed(), which
 * checks length and characters, then the scheme, then what follows it; a link that passes goes to
 * the installed backend, or to SDL when none is set. The backend lives in a static state object
 * shared by all calls. Links are quoted before they are logged.
 */
#include "platform/device/UrlOpener.hpp"

#include "platform/device/JsonLines.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Statics.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

struct UrlOpenerState {
    UrlOpener::Backend backend;
};

UrlOpenerState& state() { return staticState<UrlOpenerState>(); }

bool openWithSdl(const std::string& url) {
    // SDL_OpenURL returns 0 on success, and SDL_GetError() gives the reason otherwise.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::error("cannot open " + JsonLines::quote(url) + ": " + SDL_GetError());
    return false;
}

std::string lowerScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // Text without a colon yields an empty scheme, which isAllowed() refuses. Lowering the rest
    // lets "HTTPS:" pass like "https:".
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return scheme;
}

// Blanks and control characters have no place in a link and could split it in the program that opens it.
bool hasBlankOrControl(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Compared as unsigned, since bytes from 0x80 up would be negative where char is signed
        // and would count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool hasWebHost(std::string_view url, std::size_t schemeLength) {
    const std::string_view rest = url.substr(schemeLength + 1);
    if (rest.substr(0, 2) != "//") return false;
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    return !authority.empty() && authority.front() != '@' && authority.front() != ':';
}

} // namespace

bool UrlOpener::isAllowed(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength || hasBlankOrControl(url)) return false;
    const std::string scheme = lowerScheme(url);
    if (scheme == "http" || scheme == "https") return hasWebHost(url, scheme.size());
    // Needs at least one character after the colon: "mailto:" has 7 characters, not more than 6 +
    // 1, and is refused.
    if (scheme == "mailto") return url.size() > scheme.size() + 1;
    return false;
}

bool UrlOpener::open(std::string_view url) {
    if (!isAllowed(url)) {
        Log::warning("link refused (only http, https and mailto links open): " + JsonLines::quote(url));
        return false;
    }
    Log::info("opening link " + JsonLines::quote(url));
    // An owned string, because the view need not end in a null character and SDL takes a C string.
    const std::string link(url);
    const Backend backend = state().backend; // a copy: the backend may replace itself
    return backend ? backend(link) : openWithSdl(link);
}

void UrlOpener::setBackend(Backend backend) { state().backend = std::move(backend); }

} // namespace platform
