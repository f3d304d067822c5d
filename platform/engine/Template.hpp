#pragma once
// A stored object tree (popup template, prefab) that instantiate builds fresh copies of.

#include "platform/engine/FieldCodec.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

/// A parsed template file: one root object node with its components and children.
class Template {
public:
    /// Parses a template file; null with a log line when the text is not a template.
    static std::shared_ptr<const Template> parse(std::string_view text, std::string source);
    /// A template from an object node already in memory.
    Template(Json root, std::string source);

    /// The root object's name.
    const std::string& name() const { return name_; }
    /// The root object's stored active flag.
    bool active() const { return active_; }
    /// The root object node.
    const Json& root() const { return root_; }
    /// Where the template came from (its resource path).
    const std::string& source() const { return source_; }

private:
    Json root_;
    std::string source_;
    std::string name_;
    bool active_ = true;
};

/// A shared, immutable template.
using TemplateRef = std::shared_ptr<const Template>;

/// Builds a fresh copy of the template under the parent (null: the root of the active scene),
/// keeping the stored active flag; it wakes and enables before this returns when it is active.
GameObject* instantiate(const Template& source, GameObject* parent = nullptr);

/// A template field, written as its resource path ("Prefabs/theme/Theme_quit").
template <>
struct FieldCodec<TemplateRef> {
    static bool read(const Json& j, TemplateRef& out, LoadContext& ctx);
};

} // namespace platform
