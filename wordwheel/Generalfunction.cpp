#include "wordwheel/Generalfunction.hpp"

#include "wordwheel/ZipCompress.hpp"

namespace wordwheel {

std::string Generalfunction::readZipTxt(std::string_view str) {
    std::string text;
    if (!ZipCompress::UnzipFile(str, text)) return {};
    return text;
}

} // namespace wordwheel
