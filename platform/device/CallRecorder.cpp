/*
 * Keeps a journal of calls that several threads may add to and read. Each access to the list takes
 * the same mutex, and readers get copies, so a result stays valid while recording or clearing goes
 * on.
 */
#include "platform/device/CallRecorder.hpp"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    out << call.name << '(';
    // Arguments are quoted but not escaped: f with a and b prints f("a", "b"), and without
    // arguments f().
    for (std::size_t i = 0; i < call.args.size(); ++i) out << (i ? ", " : "") << '"' << call.args[i] << '"';
    return out << ')';
}

std::vector<RecordedCall> CallRecorder::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<RecordedCall> CallRecorder::calls(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedCall> selected;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(selected),
                 [name](const RecordedCall& call) { return call.name == name; });
    return selected;
}

std::size_t CallRecorder::count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return std::size_t(std::count_if(calls_.begin(), calls_.end(),
                                     [name](const RecordedCall& call) { return call.name == name; }));
}

void CallRecorder::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// Const callers can record because the list and its mutex are mutable.
void CallRecorder::record(std::string name, std::vector<std::string> args) const {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::move(name), std::move(args)});
}

} // namespace platform
