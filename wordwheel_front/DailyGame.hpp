#pragma once
// The daily-challenge board of scene "Game2". What exists so far is the word-definition tap that
// the board hooks to its word cells; the board's words and cells are the board base's, reached
// through its seam until the base is built.

#include "platform/engine/Component.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace wordwheel_front {

/// The daily board (its board base comes later): the word-definition tap.
class DailyGame : public platform::Component {
public:
    /// Template name of the definition guide, the one popup a definition tap may close.
    static inline const std::string kDefinitionGuide = "Dicyd";

    /// A tap on a cell of word n: with the definition guide up, closes it and opens the definition
    /// without a letter list; with another popup up, nothing; with none, opens the definition
    /// with the indexes of the word's letters still hidden.
    void CiJieshi(int n);

    /// Declares the methods files use.
    static void bind(platform::TypeBuilder<DailyGame>& b);
};

} // namespace wordwheel_front
