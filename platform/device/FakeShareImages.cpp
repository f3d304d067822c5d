/*
 * Hands out builders that draw nothing and only note how they were called. Each one refers back to
 * the factory that made it, so the calls of several builders end up in that factory's single
 * record, mixed in the order they were made.
 */
#include "platform/device/FakeShareImages.hpp"

namespace platform {

class FakeShareImages::Builder final : public ShareImageBuilder {
public:
    // The factory is borrowed, not owned, so it has to outlive every builder it made.
    explicit Builder(FakeShareImages& owner) : owner_(owner) {}
    void setKeyChar(int position, std::string_view letter) override {
        owner_.record("setKeyChar", {std::to_string(position), std::string(letter)});
    }
    void addWord(int column, int length) override {
        // Numbers are recorded as decimal text: addWord(2, 5) gives the arguments "2" and "5".
        owner_.record("addWord", {std::to_string(column), std::to_string(length)});
    }
    void setTableItem(int column, int row, int index, std::string_view letter) override {
        owner_.record("setTableItem", {std::to_string(column), std::to_string(row), std::to_string(index), std::string(letter)});
    }
    void setTableItemSpecial(int column, int row, int index) override {
        owner_.record("setTableItemSpecial", {std::to_string(column), std::to_string(row), std::to_string(index)});
    }
    std::string saveAsExternalFiles(std::string_view fileName, std::string_view pictureText, std::string_view playText) override {
        owner_.record("saveAsExternalFiles", {std::string(fileName), std::string(pictureText), std::string(playText)});
        // Read at the moment of the save, so a test can still change the path after the builder
        // was created.
        return owner_.savedPath;
    }

private:
    FakeShareImages& owner_;
};

std::unique_ptr<ShareImageBuilder> FakeShareImages::create(int theme, int columns, int letters) {
    record("create", {std::to_string(theme), std::to_string(columns), std::to_string(letters)});
    return std::make_unique<Builder>(*this);
}

} // namespace platform
