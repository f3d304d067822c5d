#pragma once
// The letter-wheel's shared helpers (only the zipped-text read so far).

#include <string>
#include <string_view>

namespace wordwheel {

/// Helpers the letter-wheel screens share. Static only.
class Generalfunction {
public:
    Generalfunction() = delete;

    /// The text of the zipped resource at a path; empty (logged) when it cannot be read.
    static std::string readZipTxt(std::string_view str);
};

} // namespace wordwheel
