#pragma once
// The ask-friends share of the letter-wheel board: a picture of the current puzzle (the wheel
// letters in random places, the answer grid with the letters already shown and the star cells
// marked) drawn by the phone's share-image builder and handed to the share sheet with a text.

#include "platform/device/ShareImageBuilder.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Statics.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>
#include <vector>

namespace wordwheel {

class AskFrends;

/// The share's statics: the board's share component.
struct AskFrendsStatics {
    platform::Ref<AskFrends> Single;
};

/// The board's ask-friends share. Main thread only.
class AskFrends : public platform::Component {
    static AskFrendsStatics& state() { return platform::staticState<AskFrendsStatics>(); }

public:
    /// The picture's file name.
    static inline const std::string kFileName = "share_temp.jpg";
    /// The share sheet's title.
    static inline const std::string kShareTitle = "WordContent";
    /// The text key of the picture's call to play.
    static inline const std::string kPlayTextKey = "SharePlay";

    /// One answer cell as the picture shows it.
    struct Cell {
        std::string letter; ///< the cell's letter
        bool shown = false; ///< the letter shows (the cell is not empty)
        bool star = false;  ///< the cell holds a star
    };
    /// One answer word's cells in letter order.
    using Word = std::vector<Cell>;
    /// Where a word sits in the picture's grid.
    struct Place {
        int column = 0; ///< the grid column
        int row = 0;    ///< the row within the column
    };

    /// The share component of the board, null without one.
    static inline platform::Ref<AskFrends>& Single = state().Single;
    /// Columns of the picture's answer grid, at least 1.
    int Column = 1;

    /// Takes the board layout's column count (0 for a level without words counts as 1).
    static void setColumn(int columns);
    /// The share button: draws the current puzzle and shares it (the picture theme of the popup).
    void askAction(int theme);
    /// Rows of a grid of words in columns (rounded up; fewer than one column counts as one).
    static int rowsFor(int words, int columns);
    /// Where word i of a grid of words in columns goes: filled column by column.
    static Place place(int i, int words, int columns);
    /// Feeds the builder the wheel letters (in random places) and the words, then saves the
    /// picture; the saved path, empty when nothing was saved.
    static std::string build(platform::ShareImageBuilder& builder, const std::vector<std::string>& letters,
                             const std::vector<Word>& words, int columns, const std::string& pictureText,
                             const std::string& playText);

    /// Declares the fields files set.
    static void bind(platform::TypeBuilder<AskFrends>& t);

protected:
    /// Becomes the board's share component.
    void awake() override;
};

} // namespace wordwheel
