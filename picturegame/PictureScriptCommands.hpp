#pragma once
// Script commands that play the picture level screen through the input path.

namespace picturegame {

/// Adds picture-hint, solve-picture, type-picture, expect-slots and tap-hand to the script driver.
void addPictureScriptCommands();

} // namespace picturegame
