#pragma once

#include <filesystem>
#include <vector>

#include "economy/enemy_enums.h"

namespace convoy {

// The tuning of one enemy variant, carried by its pool template.
struct EnemyData {
    EnemyEnums::EnemyId EnemyId = EnemyEnums::EnemyId::Virus;
    float GoldDrop = 0.0f;  // coins per level of the enemy, as an Amount with GoldDropUnit
    int GoldDropUnit = 0;
    float Hp = 0.0f;  // hit points per level of the enemy, as an Amount with HpUnit
    int HpUnit = 0;
    float SpeedMoving = 0.0f;  // top speed, world units a second
    float HpCoefficient = 1.0f;
    float GoldCoefficient = 1.0f;
};

// Every variant's EnemyData (enemies.json): one entry per kind and variant number, from 1.
class EnemyDataGroup {
  public:
    struct Row {
        int Variant = 0;  // from 0, as the variant enumerations count
        EnemyData Data;
    };

    static constexpr const char* FileName = "enemies.json";

    EnemyDataGroup() = default;
    explicit EnemyDataGroup(std::vector<Row> rows) : rows_(std::move(rows)) {}

    // Each variant of the four kinds listed exactly once; hit points, speed and both coefficients > 0,
    // coin drops >= 0, units within 0..Helper::MaxUnit.
    static EnemyDataGroup Load(const std::filesystem::path& file);

    // The variant's data (variant from 0); the kind's first variant when that one is missing; the first
    // row when the kind has none; defaults for an empty table.
    EnemyData GetData(EnemyEnums::EnemyId kind, int variant) const;
    const std::vector<Row>& Rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

}  // namespace convoy
