/*
 * Decides whether class and library names read from a stream fit a declared layout, and answers
 * size and name queries about stream primitives. Names are reduced to a comparable form on both
 * sides before the comparison, so version details may differ. The primitive queries share one
 * constant table, and a type absent from it yields a sentinel instead of an error.
 */
#include "platform/formats/NrbfLayout.hpp"

#include <array>

namespace platform {
namespace {

/// The name without the assembly parts of its generic arguments:
/// "List`1[[System.Int32, mscorlib, Version=4.0.0.0]]" becomes "List`1[[System.Int32]]".
std::string withoutAssemblies(std::string_view name) {
    std::string out;
    int depth = 0;
    bool skipping = false;
    for (char c : name) {
        if (c == '[') ++depth;
        // While skipping, only the bracket that closes the argument at depth 2 gets through, so it
        // is both counted and copied.
        if (skipping && !(c == ']' && depth == 2)) {
            if (c == ']') --depth;
            continue;
        }
        skipping = false;
        if (c == ']') --depth;
        // A comma at depth 1 separates two arguments and is kept, as in "[[A, x],[B, y]]", which
        // becomes "[[A],[B]]".
        if (c == ',' && depth == 2) {
            skipping = true;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

std::string_view simpleName(std::string_view library) {
    // Without a comma, find gives npos and the whole name stays.
    library = library.substr(0, library.find(','));
    while (!library.empty() && library.back() == ' ') library.remove_suffix(1);
    while (!library.empty() && library.front() == ' ') library.remove_prefix(1);
    return library;
}

struct PrimitiveInfo {
    NrbfPrimitive type;
    int size;
    std::string_view name;
};

constexpr std::array<PrimitiveInfo, 12> kPrimitives{{
    {NrbfPrimitive::Boolean, 1, "System.Boolean"},
    {NrbfPrimitive::Byte, 1, "System.Byte"},
    {NrbfPrimitive::Char, 0, "System.Char"},
    {NrbfPrimitive::Double, 8, "System.Double"},
    {NrbfPrimitive::Int16, 2, "System.Int16"},
    {NrbfPrimitive::Int32, 4, "System.Int32"},
    {NrbfPrimitive::Int64, 8, "System.Int64"},
    {NrbfPrimitive::SByte, 1, "System.SByte"},
    {NrbfPrimitive::Single, 4, "System.Single"},
    {NrbfPrimitive::UInt16, 2, "System.UInt16"},
    {NrbfPrimitive::UInt32, 4, "System.UInt32"},
    {NrbfPrimitive::UInt64, 8, "System.UInt64"},
}};

const PrimitiveInfo* infoOf(NrbfPrimitive type) {
    for (const PrimitiveInfo& info : kPrimitives)
        if (info.type == type) return &info;
    return nullptr;
}

} // namespace

int nrbfPrimitiveSize(NrbfPrimitive type) {
    const PrimitiveInfo* info = infoOf(type);
    // -1 keeps an unlisted type distinct from Char, whose size is 0.
    return info ? info->size : -1;
}

std::string_view nrbfPrimitiveName(NrbfPrimitive type) {
    if (type == NrbfPrimitive::String) return "System.String";
    const PrimitiveInfo* info = infoOf(type);
    return info ? info->name : std::string_view();
}

bool NrbfClassLayout::matchesName(std::string_view streamName) const {
    return withoutAssemblies(streamName) == withoutAssemblies(className_);
}

bool NrbfClassLayout::matchesLibrary(std::string_view streamLibrary) const {
    // A system class has an empty library name, so it matches no library, not even an empty one.
    return !isSystem() && simpleName(streamLibrary) == simpleName(library_);
}

} // namespace platform
