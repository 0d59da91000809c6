#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/G.h"

// The numbers of an enemy (rarity, level, kind, model, attack, HP, defences, name) and the enemy JSON they are stored
// as in a map row. A seeded enemy is drawn from the shared generator in a fixed order, so the same cell gives the same
// enemy to every player of the same level. It lives with the world map rather than the battle because the map's
// spawner writes every enemy row; the battle only reads the JSON back.
class EnemyParam {
  public:
    static constexpr int UniqBossEnemyRarity = 0;
    static constexpr int NormalEnemyRarity = 1;
    static constexpr int CrownEnemyRarity = 2;
    static constexpr int TreasureEnemyRarity = 5;
    static constexpr int DungeonMasterRarity = 100;
    static constexpr int EventRaidBoss = 1000;

    // The enemy JSON of a seeded enemy. Kind none lets the generator choose; -1 for the level or the rarity too.
    // Throws std::logic_error for a kind without a model (none after choosing, ancient_dragon).
    std::string Generate(int playerLevel, std::int32_t seed, G::EnemyType eType, int forceEnemyLevel, int forceRarity);
    // The enemy JSON of a unique boss; it draws from the shared generator as it stands (the giant slime's elements).
    std::string GenerateBoss(G::UniqBoss uniqboss);

    // A random kind for a player level, drawn from the shared generator as it stands.
    static G::EnemyType ChooseEnemyType(int playerLevel);
    void ChooseType() { enemyType_ = ChooseEnemyType(playerLevel_); }
    // The radius of the ring inside which a noticing enemy draws the player into battle, before the shadow skill.
    static float ChooseDisturbDistance(int enemyLevel, int enemyRarity);
    // The template of a kind; throws std::logic_error for a kind without one.
    static std::string ModelPath(G::EnemyType type);
    // Maximum HP for a level, rarity and kind.
    static int CalcMaxHP(int level, int rarity, G::EnemyType type);

    void PrintParams() const;

    int Level() const { return enemyLevel_; }
    int Rarity() const { return rarity_; }
    int MaxHP() const { return maxHP_; }
    int Attack() const { return attack_; }
    G::EnemyType Type() const { return enemyType_; }
    const std::vector<std::pair<std::string, std::string>>& AttributeInfo() const { return attributeInfo_; }

  private:
    void ChooseAttribute();
    std::string WriteJson() const;

    int playerLevel_ = 1;
    int enemyLevel_ = 1;
    int maxHP_ = 0;
    int attack_ = 0;
    int rarity_ = NormalEnemyRarity;
    G::EnemyType enemyType_ = G::EnemyType::none;
    std::string modelPrefabPath_;
    std::vector<std::pair<std::string, std::string>> attributeInfo_;
    std::string name_;
};
