#pragma once
// What the recording fakes of the device services keep: every call, by name, with its arguments.

#include <cstddef>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One call a fake received: the method name and its arguments as text.
struct RecordedCall {
    std::string name;               ///< the method ("openStorePage")
    std::vector<std::string> args;  ///< its arguments in order, as text
    /// Calls are equal when name and arguments are.
    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

/// Prints a call as name(arg, ...) in test failures.
std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

/// The call journal a fake derives from. Safe from any thread.
class CallRecorder {
public:
    /// Every call so far, in order.
    std::vector<RecordedCall> calls() const;
    /// The calls of one method, in order.
    std::vector<RecordedCall> calls(std::string_view name) const;
    /// How many calls of one method were made.
    std::size_t count(std::string_view name) const;
    /// Forgets every recorded call.
    void clearCalls();

protected:
    CallRecorder() = default;
    ~CallRecorder() = default;
    /// Appends one call (const: queries of a fake record too).
    void record(std::string name, std::vector<std::string> args = {}) const;

private:
    mutable std::mutex mutex_;
    mutable std::vector<RecordedCall> calls_;
};

} // namespace platform
