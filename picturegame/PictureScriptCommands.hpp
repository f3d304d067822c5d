#pragma once
// Script commands that play the picture level screen through the input path.

namespace picturegame {

/// Adds solve-picture, type-picture and expect-slots to the script driver.
void addPictureScriptCommands();

} // namespace picturegame
