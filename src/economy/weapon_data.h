#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// The weapon each vehicle level carries: how often it fires and how its volleys are laid out.
class WeaponData {
  public:
    struct WeaponProperty {
        int Level = 0;          // also picks the bullet kind
        float FireRate = 0.0F;  // seconds between two volleys
        int NumberBullets = 0;  // per muzzle point and volley
        int Muzzles = 1;        // muzzle points the vehicle carries
    };

    static constexpr const char* FileName = "weapons.json";

    WeaponData() = default;
    explicit WeaponData(std::vector<WeaponProperty> rows) : WeaponProperties(std::move(rows)) {}

    // Levels 1..30 in order, each once; a fire rate > 0, bullets >= 0, muzzles >= 1.
    static WeaponData Load(const std::filesystem::path& file);

    // The level table lookup: that level's row, the last row past the table, else the first.
    const WeaponProperty& GetWeapon(int level) const;

    std::vector<WeaponProperty> WeaponProperties;
};

}  // namespace convoy
