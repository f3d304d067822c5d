/*
 * Swaps the global resource roots for a temporary folder on construction and puts both saved roots
 * back on destruction, so overlapping instances must end in reverse order.
 */
#include "tests/support/TempResources.hpp"

#include "platform/assets/Resources.hpp"

#include <fstream>

namespace platform::test {

TempResources::TempResources(const std::filesystem::path& parent)
    : saved_(Resources::root()), savedRendered_(Resources::renderedRoot()), root_(parent / "resources") {
    std::filesystem::create_directories(root_);
    Resources::setRoot(root_);
}

TempResources::~TempResources() { Resources::setRoot(saved_, savedRendered_); }

void TempResources::write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root_ / path;
    // An output stream creates no folders, so a path like "a/b.txt" needs "a" first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    Resources::setRoot(root_); // the resources list a folder once; a new file must be seen
}

} // namespace platform::test
