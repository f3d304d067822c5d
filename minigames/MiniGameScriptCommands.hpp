#pragma once
// Script commands that play and check the timed mini-games through the real input path.

namespace minigames {

/// Adds "mini-play N" (N right answers, each as soon as the game can take one), "mini-miss" (one
/// wrong answer) and "expect-mini SCORE HEARTS CONTINUES" (the running game's score, hearts left
/// and continues used).
void addMiniGameScriptCommands();

} // namespace minigames
