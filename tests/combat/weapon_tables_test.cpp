/*
 * Checks the weapon and bullet tables from two sides. The shipped files must load and give each
 * level its own bullet pool and clearly more damage per second than the level before. Small broken
 * files, written to a temporary directory, must be refused with an error that names the file, the
 * entry and the field. Both sides go through the same two loaders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "economy/bullet_data_group.h"
#include "economy/item_node_data.h"
#include "economy/weapon_data.h"
#include "support/temp_dir.h"
#include "support/worth.h"

namespace convoy {
namespace {

using ::testing::HasSubstr;
using Id = PoolEnums::PoolId;

using testing::Worth;

// What one vehicle deals per second when every bullet lands, with crits and the miss range averaged.
double DamagePerSecond(const WeaponData::WeaponProperty& weapon, const BulletsData& bullet) {
    // Averages the two chances. For damage 10, crit chance 0.1 with amount 1.5 and miss range 0.2:
    // crits give 1 + 0.1 x 0.5 = 1.05, the average loss leaves 0.9, so a hit is worth 9.45.
    const double hit = Worth(bullet.Damage, bullet.DamageUnit) *
                       (1.0 + bullet.CritChange * (bullet.CritAmount - 1.0)) *
                       (1.0 - bullet.DamageMissRange / 2.0);
    // FireRate is the number of seconds between volleys, so it divides: 0.5 means two volleys a
    // second.
    return hit * weapon.NumberBullets * weapon.Muzzles / weapon.FireRate;
}

TEST(WeaponTables, ShippedTablesGiveEveryLevelItsBulletPoolAndMoreDamageThanTheLast) {
    const auto weapons = WeaponData::Load(DataDirectory() / WeaponData::FileName);
    const auto bullets = BulletDataGroup::Load(DataDirectory() / BulletDataGroup::FileName);
    double previous = 0.0;
    for (int level = 1; level <= MaxItemLevel; ++level) {
        SCOPED_TRACE(level);
        const auto& weapon = weapons.GetWeapon(level);
        const auto& bullet = bullets.GetBullets(level);
        // Confirms that the lookup returned the row of the level asked for, so a list shifted by
        // one would stop here and not skew the damage comparison.
        ASSERT_EQ(weapon.Level, level);
        ASSERT_EQ(bullet.Level, level);
        EXPECT_EQ(bullet.BulletId, BulletPoolOfLevel(level));
        // The loader accepts 0 bullets, but a shipped weapon with none would deal no damage.
        EXPECT_GT(weapon.NumberBullets, 0);
        // A merge into the front row must always pay off in damage, or the player would be punished for it.
        const double dps = DamagePerSecond(weapon, bullet);
        // Each level must deal more than one and a half times the last: after 100, anything up to
        // 150 fails. Level 1 is compared with 0 and only has to deal some damage.
        EXPECT_GT(dps, previous * 1.5);
        previous = dps;
    }
}

TEST(WeaponTables, BulletPoolsRunFromTheFirstBulletThroughTheLaterNumberedOnes) {
    EXPECT_EQ(BulletPoolOfLevel(1), Id::Bullet_1);
    EXPECT_EQ(BulletPoolOfLevel(2), Id::Bullet_2);
    // Level 30 is the last one the tables must reach, so this pins the far end of the mapping.
    EXPECT_EQ(BulletPoolOfLevel(30), Id::Bullet_30);
}

// The fields of one valid level-1 bullet, without the braces, so each broken case differs from it
// in a single field.
constexpr const char* kBullet =
    R"("BulletId": 24, "Level": 1, "Kind": "Normal", "Damage": 10, "DamageUnit": 0, "SpeedMoving": 25,
       "CritChange": 0.1, "CritAmount": 1.5, "DamageMissRange": 0.2, "DamageCoefficient": 1.1,
       "BoxCastWidth": 0.4, "BoxCastHeight": 0.2, "ExplodeRadius": 0)";

std::string OneBullet(const std::string& replace, const std::string& with) {
    std::string entry = kBullet;
    // The text to replace must occur in the entry. If it does not, find gives npos and replace
    // throws, so a mistyped case stops the test instead of loading an unchanged entry. The closing
    // quote and colon keep "Damage" from matching "DamageUnit".
    entry.replace(entry.find(replace), replace.size(), with);
    return "[{" + entry + "}]";
}

TEST(WeaponTables, BrokenEntriesAreNamedWithFileAndField) {
    struct Case {
        const char* file;
        std::string content;
        const char* problem;
    };
    // Each list has a single row and so is also too short. That the field's own message is
    // expected means fields are checked before the run up to level 30, which only the otherwise
    // valid weapon row gets to. The Rocket case changes just the kind: a radius of 0 is refused
    // for a rocket, while the Normal cases carry the same 0.
    const Case cases[] = {
        {WeaponData::FileName, R"([{"Level": 1, "FireRate": 0, "NumberBullets": 1, "Muzzles": 1}])",
         R"(entry 0: "FireRate" must be within 0.05..60, got 0)"},
        {WeaponData::FileName, R"([{"Level": 1, "FireRate": 3000000000, "NumberBullets": 1, "Muzzles": 1}])",
         R"(entry 0: "FireRate" must be within 0.05..60, got 3000000000)"},
        {WeaponData::FileName, R"([{"Level": 1, "FireRate": 1, "NumberBullets": 1000000, "Muzzles": 1}])",
         R"(entry 0: "NumberBullets" must be within 0..50, got 1000000)"},
        {WeaponData::FileName, R"([{"Level": 1, "FireRate": 1, "NumberBullets": -1, "Muzzles": 1}])",
         R"(entry 0: "NumberBullets" must be within 0..50, got -1)"},
        {WeaponData::FileName, R"([{"Level": 1, "FireRate": 1, "NumberBullets": 1, "Muzzles": 0}])",
         R"(entry 0: "Muzzles" must be within 1..10, got 0)"},
        {WeaponData::FileName, R"([{"Level": 1, "FireRate": 1, "NumberBullets": 1, "Muzzles": 1}])",
         R"("Level" must run up to 30, stops at 1)"},
        {BulletDataGroup::FileName, OneBullet("\"BulletId\": 24", "\"BulletId\": 74"),
         R"(entry 0: "BulletId" must be 24, the bullet pool of level 1, got 74)"},
        {BulletDataGroup::FileName, OneBullet("\"Kind\": \"Normal\"", "\"Kind\": \"Laser\""),
         R"(entry 0: "Kind" must be one of Normal, Rocket, got "Laser")"},
        {BulletDataGroup::FileName, OneBullet("\"CritChange\": 0.1", "\"CritChange\": 1.5"),
         R"(entry 0: "CritChange" must be within 0..1, got 1.5)"},
        {BulletDataGroup::FileName, OneBullet("\"CritAmount\": 1.5", "\"CritAmount\": 0.5"),
         R"(entry 0: "CritAmount" must be >= 1 and at most 100, got 0.5)"},
        {BulletDataGroup::FileName, OneBullet("\"DamageMissRange\": 0.2", "\"DamageMissRange\": -0.1"),
         R"(entry 0: "DamageMissRange" must be within 0..1, got -0.1)"},
        {BulletDataGroup::FileName, OneBullet("\"Damage\": 10", "\"Damage\": 0"),
         R"(entry 0: "Damage" must be > 0 and at most 1000000, got 0)"},
        {BulletDataGroup::FileName, OneBullet("\"Damage\": 10", "\"Damage\": 1e30"),
         R"(entry 0: "Damage" must be > 0 and at most 1000000, got 1e+30)"},
        {BulletDataGroup::FileName, OneBullet("\"BoxCastWidth\": 0.4", "\"BoxCastWidth\": 0"),
         R"(entry 0: "BoxCastWidth" must be > 0 and at most 20, got 0)"},
        {BulletDataGroup::FileName, OneBullet("\"Kind\": \"Normal\"", "\"Kind\": \"Rocket\""),
         R"(entry 0: "ExplodeRadius" must be > 0 and at most 20, got 0)"},
    };
    testing::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Written under the table's real name, which also picks the loader below.
        const auto file = dir.write(c.file, c.content);
        try {
            if (std::string(c.file) == WeaponData::FileName) {
                WeaponData::Load(file);
            } else {
                BulletDataGroup::Load(file);
            }
            // Reached only when Load returns without throwing. It marks the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const DataTableError& error) {
            // The full path comes before the problem, so whoever edits the tables can tell which
            // file to open.
            EXPECT_THAT(error.what(), HasSubstr(file.string() + ": " + c.problem));
        }
    }
}

}  // namespace
}  // namespace convoy
