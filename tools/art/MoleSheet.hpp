#pragma once
// The mole-attack game's pictures: the holes, the moles in their three moods, the word sign they
// hold up, the hammer with its shadow, the hearts and the board's ground.

#include "tools/art/SheetWriter.hpp"

namespace tools::art {

/// The sheet "mole".
SheetWriter moleSheet();

} // namespace tools::art
