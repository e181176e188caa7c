#pragma once

namespace convoy::BoardSorting {

// Where the board's pictures sit among the world's sorting orders. The road lies far below (−100); cells
// take 0..9 and vehicles and boxes 10..19; enemies (~30), bullets (~40) and combat effects (~50) fly over
// the parked convoy; the board's own rewards and the vehicle under the finger come over everything.
inline constexpr int Cell = 0;
inline constexpr int CellOutline = 1;
inline constexpr int CellGhost = 2;
inline constexpr int CellMarker = 3;
// Behind the vehicles: the merge sunshine and the delete house.
inline constexpr int Glow = 5;
inline constexpr int Node = 10;
inline constexpr int LevelBadge = 15;
inline constexpr int TapEffect = 55;
inline constexpr int Star = 60;
inline constexpr int FloatingText = 65;
// Added to every picture of the vehicle being dragged, so it passes over everything on the board.
inline constexpr int HeldLift = 100;

}  // namespace convoy::BoardSorting
