#pragma once
// The test-mode event log's overlay: a button that opens a panel listing the test lines, and a
// button that empties the list after showing the stored skip count.

#include "platform/engine/Component.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace platform {
class Text;
} // namespace platform

namespace services {

/// The test lines' view. Main thread only.
class cheshiEvent : public platform::Component {
public:
    /// The expand button's label while the panel is open, and while it is closed.
    static inline const std::string kCloseLabel = "关闭", kOpenLabel = "展开";
    /// The stored skip count the clear button shows.
    static inline const std::string kSkipCountKey = "skiplevelnum4_4";

    /// The expandable panel.
    platform::Ref<platform::GameObject> panl;
    /// The text of the lines.
    platform::Ref<platform::Text> content;
    /// Whether the panel is open.
    bool zhankf = false;
    /// The expand button's label.
    platform::Ref<platform::Text> zk;

    /// Registers the fields and the buttons' methods.
    static void bind(platform::TypeBuilder<cheshiEvent>& t);
    /// Appends a line (the first line stands alone).
    void setStr(const std::string& text);
    /// Opens or closes the panel.
    void zhank();
    /// Shows the stored skip count and empties the test lines.
    void clear();

protected:
    /// Hides its object outside test mode.
    void start() override;
};

} // namespace services
