// JSON text of any shape read as configuration records and as nodes: never a crash; the reader
// accepts exactly the texts nlohmann's parser accepts (within the nesting and number limits);
// and records written back read back to the same records.

#include "platform/formats/JsonNode.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "tests/platform/formats/SampleConfig.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

/// Whether the reader may refuse a text nlohmann takes: only for the limits it adds.
bool refusedForALimit(const platform::ParseError& error) {
    const std::string_view message = error.message;
    return message.starts_with("nested deeper") || message == "number out of range";
}

void checkNode(std::string_view text) {
    const auto node = platform::JsonNode::parse(text, "fuzz node");
    // nlohmann stops at a NUL byte as if the text ended there; nothing else may differ.
    if (text.find('\0') != std::string_view::npos) return;
    const bool reference = platform::OrderedJson::accept(text);
    if (node.ok() != reference && !(reference && refusedForALimit(node.error()))) std::abort();
    if (node.ok() && node->dump() != platform::OrderedJson::parse(text).dump(-1, ' ', false, platform::OrderedJson::error_handler_t::replace))
        std::abort();
}

void checkRecords(std::string_view text) {
    const auto parsed = platform::parseRecord<platform::test::SampleConfig>(text, "fuzz");
    if (!parsed) return;
    if (text.find('\0') == std::string_view::npos && !platform::OrderedJson::accept(text)) std::abort();
    const std::string written = platform::toJson(*parsed);
    const auto again = platform::parseRecord<platform::test::SampleConfig>(written, "fuzz again");
    if (!again || *again != *parsed || platform::toJson(*again) != written) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkNode(text);
    checkRecords(text);
    return 0;
}
