/*
 * Checks how enemies react visibly to hits, by reading the tint and size of their sprite. The
 * resting or freshly hit size is noted first, and later sizes are compared with it after field
 * steps measured in EnemyLook's own durations. The look is separate from the damage: it reacts to
 * hits that do not count and goes on while the waves are stopped.
 */
#include "combat/enemy_look.h"

#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "support/enemy_field.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;
using platform::SpriteRenderer;
using testing::EnemyField;
using testing::Entry;

EnemyField OneKind(EnemyId kind, int round) {
    return EnemyField({{1, {Entry(1, kind, 1, false)}, 1}}, round);
}

SpriteRenderer& PictureOf(EnemyBehaviour& enemy) { return *enemy.getComponent<SpriteRenderer>(); }

TEST(EnemyLook, AVirusFlashesWhenHitEvenBeforeItCountsAndSettles) {
    EnemyField field = OneKind(EnemyId::Virus, 2);
    field.spawnUntil(1);
    EnemyBehaviour& virus = field.enemy(0);
    SpriteRenderer& picture = PictureOf(virus);
    const platform::Vec2 rest = picture.size;
    const double hp = virus.Hp();

    virus.OnHit(1.0, 0);
    EXPECT_EQ(virus.Hp(), hp) << "above the view the hit itself is ignored";
    EXPECT_EQ(picture.tint, EnemyLook::HitTint);
    EXPECT_GT(picture.size.x, rest.x);

    // Drawn every frame, whether the waves run or not.
    field.manager().RefreshSateGame(false);
    // Five quarters of HitSeconds take the flash safely past its end.
    for (int i = 0; i < 5; ++i) field.step(EnemyLook::HitSeconds / 4.0f);
    EXPECT_EQ(picture.tint, platform::kWhite);
    EXPECT_FLOAT_EQ(picture.size.x, rest.x);
}

// A virus broken by a hit goes back to its pool still flashing; the next spawn of that object must not
// show the old flash.
TEST(EnemyLook, AnEnemyBackFromItsPoolShowsAtRest) {
    EnemyField field = OneKind(EnemyId::Virus, 1);
    field.spawnUntil(1);
    field.bringIntoView();
    EnemyBehaviour& virus = field.enemy(0);
    SpriteRenderer& picture = PictureOf(virus);
    const platform::Vec2 rest = picture.size;
    // Kept so that the reused virus can be checked for the same picture as well as for its resting
    // tint and size.
    const std::string shown = picture.picture;

    virus.OnHit(1.0, 0);
    ASSERT_FALSE(virus.IsLive()) << "a round-one virus breaks on its first hit";
    // Brings back the very object that was just broken, with no frame in between, so only Init can
    // have cleared the flash.
    virus.Init(field.manager(), {0.0f, 12.0f, 0.0f});
    EXPECT_EQ(picture.tint, platform::kWhite);
    EXPECT_FLOAT_EQ(picture.size.x, rest.x);
    EXPECT_EQ(picture.picture, shown);
}

TEST(EnemyLook, ATrapThrobsAndEveryHitStartsTheBeatAgain) {
    EnemyField field = OneKind(EnemyId::Trap, 2);
    field.spawnUntil(1);
    EnemyBehaviour& trap = field.enemy(0);
    SpriteRenderer& picture = PictureOf(trap);
    trap.OnHit(1.0, 0);
    // Taken right after a hit, at the start of a beat, this size is the mark for the next one.
    const float beat = picture.size.x;

    field.step(EnemyLook::ThrobSeconds / 2.0f);
    EXPECT_LT(picture.size.x, beat) << "settling between beats";
    // Hits halfway through a beat: returning to exactly the earlier size shows that the beat
    // restarts and does not add to what is left of the last one.
    trap.OnHit(1.0, 0);
    EXPECT_FLOAT_EQ(picture.size.x, beat);
    EXPECT_EQ(picture.tint, platform::kWhite) << "a trap does not flash";
}

}  // namespace
}  // namespace convoy
