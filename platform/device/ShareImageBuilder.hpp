#pragma once
// The phone's share-image builder: one picture of a letter-wheel puzzle, fed letter by letter and
// word by word, then drawn and saved as a file for the share sheet.

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// One picture being built. Main thread only.
class ShareImageBuilder {
public:
    virtual ~ShareImageBuilder() = default;
    /// Puts a wheel letter (one letter, UTF-8) at a wheel position.
    virtual void setKeyChar(int position, std::string_view letter) = 0;
    /// Adds an answer word of a length at the foot of a column.
    virtual void addWord(int column, int length) = 0;
    /// Shows letter `index` of the word at a column and row.
    virtual void setTableItem(int column, int row, int index, std::string_view letter) = 0;
    /// Marks hidden letter `index` of the word at a column and row with a star.
    virtual void setTableItemSpecial(int column, int row, int index) = 0;
    /// Draws the picture with its two texts and saves it under the file name; the saved file's
    /// path, empty when nothing could be saved.
    virtual std::string saveAsExternalFiles(std::string_view fileName, std::string_view pictureText,
                                            std::string_view playText) = 0;
};

/// Makes the builders.
class ShareImages {
public:
    virtual ~ShareImages() = default;
    /// A builder for one picture in a theme, with the answer grid's columns and the wheel's letter count.
    virtual std::unique_ptr<ShareImageBuilder> create(int theme, int columns, int letters) = 0;
};

} // namespace platform
