#include "services/WebRequestUtil.hpp"

#include "core/HttpRequestUtil.hpp"

namespace services {

// The configuration download's wait is the same loop; only the time-out is the caller's.
platform::Routine WebRequestUtil::DoServerRequest(std::shared_ptr<platform::WebRequest> request,
                                                  std::function<void(bool)> onDone, float timeOut) {
    return core::HttpRequestUtil::DoHttpRequest(nullptr, std::move(request), std::move(onDone), timeOut);
}

} // namespace services
