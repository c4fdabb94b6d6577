// The game's name, as the splash, the lobby and the felt draw it and the tables greet the player with it. The art
// build reads it from this line, so the pictures and the code cannot drift apart.
#pragma once

inline constexpr char kGameTitle[] = "云阙雀戏";
