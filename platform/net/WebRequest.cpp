#include "platform/net/WebRequest.hpp"

#include "platform/net/Transfer.hpp"

#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Where a download may be written: a file path inside root, or why it may not.
struct DownloadTarget {
    fs::path path;
    std::string error;
};

/// The destination resolved against root (symbolic links followed), refused when it leaves root
/// or names no file.
DownloadTarget confine(const fs::path& destination, const fs::path& root) {
    if (root.empty()) return {{}, "no root folder given for " + destination.string()};
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error) return {{}, "cannot resolve the folder " + root.string() + ": " + error.message()};
    // An absolute destination replaces the base here, and is then checked like any other.
    const fs::path target = fs::weakly_canonical(base / destination, error);
    if (error) return {{}, "cannot resolve " + destination.string() + ": " + error.message()};
    const fs::path inside = target.lexically_relative(base);
    if (inside.empty() || *inside.begin() == "." || *inside.begin() == "..")
        return {{}, "destination " + destination.string() + " is outside " + root.string()};
    if (!target.has_filename() || fs::is_directory(target, error))
        return {{}, "destination " + destination.string() + " is not a file name"};
    fs::create_directories(target.parent_path(), error);
    if (error) return {{}, "cannot make the folder of " + target.string() + ": " + error.message()};
    return {target, {}};
}

} // namespace

WebRequest::WebRequest(std::unique_ptr<detail::Transfer> transfer) : transfer_(std::move(transfer)) {}

WebRequest::~WebRequest() = default; // the transfer cancels itself when still running

std::shared_ptr<WebRequest> WebRequest::wrap(std::unique_ptr<detail::Transfer> transfer) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(transfer)));
}

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url, float timeoutSeconds) {
    return wrap(detail::Transfer::toMemory(url, timeoutSeconds));
}

std::shared_ptr<WebRequest> WebRequest::download(const std::string& url, const fs::path& destination,
                                                 const fs::path& root, float timeoutSeconds, std::size_t maxBytes) {
    DownloadTarget target = confine(destination, root);
    if (!target.error.empty()) return wrap(detail::Transfer::refused(url, "refused: " + target.error));
    return wrap(detail::Transfer::toFile(url, timeoutSeconds, target.path, maxBytes));
}

bool WebRequest::isDone() const { return transfer_->result().done; }
bool WebRequest::succeeded() const { return isDone() && error().empty(); }
const std::string& WebRequest::error() const { return transfer_->result().error; }
int WebRequest::status() const { return transfer_->result().status; }
const std::vector<std::uint8_t>& WebRequest::body() const { return transfer_->result().body; }

std::string WebRequest::text() const {
    const auto& bytes = body();
    return std::string(bytes.begin(), bytes.end());
}

void WebRequest::dispose() { transfer_->cancel(); }

} // namespace platform
