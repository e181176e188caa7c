#pragma once

namespace convoy::DrawOrder {

// Every sorting order of the world's pictures, lowest drawn first. The interface draws over all of them.
// The road lies far below; cells take 0..9, vehicles and boxes 10..19; enemies, bullets and combat effects
// fly over the parked convoy; the numbers, the flying rewards and the rising texts come over everything.
inline constexpr int Road = -100;

// The board's cells and the parts that show on them.
inline constexpr int Cell = 0;
inline constexpr int CellOutline = 1;
inline constexpr int CellGhost = 2;
inline constexpr int CellMarker = 3;
// Behind the vehicles: the merge sunshine, the rings of a tap and the delete house.
inline constexpr int Glow = 5;
inline constexpr int Node = 10;
inline constexpr int LevelBadge = 15;

// The fight: enemies under the bullets that strike them, the flashes and blasts over both.
inline constexpr int Enemy = 30;
inline constexpr int EnemyValueTag = 31;
inline constexpr int EnemyValue = 32;
inline constexpr int Bullet = 40;
inline constexpr int Effect = 50;
// Damage numbers stay readable over the fight.
inline constexpr int DamageNumber = 55;

// The board's rewards fly over the fight and its numbers.
inline constexpr int FlyingReward = 56;
inline constexpr int Star = 60;
inline constexpr int FloatingText = 65;
// Added to every picture of the vehicle being dragged, so it passes over everything on the board.
inline constexpr int HeldLift = 100;

}  // namespace convoy::DrawOrder
