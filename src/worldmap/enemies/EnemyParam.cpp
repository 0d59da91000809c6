/*
 * Works out an enemy's values and returns them as JSON text. Generate rolls them from a seed,
 * while GenerateBoss takes level, type and model from a fixed list. Both then share CalcMaxHP,
 * ChooseAttribute and WriteJson; the last two read the members, which must be filled first. The
 * rolls share one global generator, so the order and number of draws belong to the result: one
 * draw more or less changes what the same seed gives afterwards.
 */
#include "worldmap/enemies/EnemyParam.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using ET = G::EnemyType;

namespace {

// Percentages become text here because WriteJson stores them as strings; the rows keep their
// order.
std::vector<std::pair<std::string, std::string>> Attributes(
    std::initializer_list<std::pair<G::AttributeType, int>> rows) {
    std::vector<std::pair<std::string, std::string>> table;
    for (auto [attribute, percent] : rows)
        table.emplace_back(std::string(Engine::EnumName(attribute)), std::to_string(percent));
    return table;
}

}  // namespace

std::string EnemyParam::Generate(int playerLevel, std::int32_t seed, G::EnemyType eType, int forceEnemyLevel,
                                 int forceRarity) {
    Engine::Random& random = Engine::Random::Global();
    // This seeds the generator that ChooseEnemyType and ChooseAttribute draw from as well, so the
    // same seed and arguments give the same enemy. Other users of the global generator carry on
    // from this state too.
    random.InitState(seed);
    playerLevel_ = playerLevel;

    // -1 asks for a roll. A forced rarity takes no draw, so with the same seed the level is then
    // rolled from an earlier draw than it would be otherwise.
    if (forceRarity != -1) {
        rarity_ = forceRarity;
    } else {
        int r = random.Range(0, 100);
        // Rolls of 0 to 2 give a treasure enemy, 3 to 79 a normal one and 80 upwards a crown one.
        rarity_ = r < 3 ? TreasureEnemyRarity : r < 80 ? NormalEnemyRarity : CrownEnemyRarity;
    }

    if (forceEnemyLevel != -1) {
        enemyLevel_ = forceEnemyLevel;
    } else {
        int p = playerLevel;
        // Low levels have their own branch because the range of weaker enemies below needs room:
        // for player level 5 it is Range(1, 2), and at 4 it would shrink to Range(1, 1).
        if (p <= 4) {
            int step = random.Range(-2, 2);
            enemyLevel_ = p + step;
        } else {
            float v = random.Value();
            // Values under 0.6 give a level near the player's, those from there to 0.9 a weaker
            // enemy and the rest a stronger one. For player level 10 the last two are Range(1, 7)
            // and Range(14, 20).
            if (v < 0.6f) {
                int step = random.Range(-3, 5);
                enemyLevel_ = p + step;
            } else if (v < 0.9f) {
                enemyLevel_ = random.Range(1, p - 3);
            } else {
                enemyLevel_ = random.Range(p + 4, p + 10);
            }
        }
        // A player of level 1 with a step of -2 would get -1, which is raised to 1. Only rolled
        // levels pass here; a forced one is taken as it is.
        if (enemyLevel_ <= 0) enemyLevel_ = 1;
    }

    // The type must stand before the next lines, since model, health and attributes all depend on
    // it. A rolled type follows the player's level, not the enemy's.
    enemyType_ = eType != ET::none ? eType : ChooseEnemyType(playerLevel);
    modelPrefabPath_ = ModelPath(enemyType_);
    attack_ = 2 * enemyLevel_;
    maxHP_ = CalcMaxHP(enemyLevel_, rarity_, enemyType_);
    ChooseAttribute();
    name_ = std::string(Engine::EnumName(enemyType_));
    return WriteJson();
}

// No seed is set here. Only the giant slime draws at all, through the slime's case in
// ChooseAttribute, and it takes the generator as it stands.
std::string EnemyParam::GenerateBoss(G::UniqBoss uniqboss) {
    int factor = 0;
    switch (uniqboss) {
        case G::UniqBoss::boss_tree_guard:
            enemyLevel_ = 5;
            enemyType_ = ET::tree_guard;
            modelPrefabPath_ = ModelPath(enemyType_);
            factor = 2;
            break;
        case G::UniqBoss::boss_small_dragon:
            enemyLevel_ = 10;
            enemyType_ = ET::small_dragon;
            modelPrefabPath_ = ModelPath(enemyType_);
            factor = 2;
            break;
        case G::UniqBoss::boss_giant_slime:
            // The boss shares the common slime's type, and with it the attributes, but has its own
            // model; its name comes from the boss value further down.
            enemyLevel_ = 15;
            enemyType_ = ET::slime;
            modelPrefabPath_ = "Prefabs/Enemy/GiantSlime";
            factor = 4;
            break;
        case G::UniqBoss::boss_tri_fish:
            enemyLevel_ = 15;
            enemyType_ = ET::tri_fish;
            modelPrefabPath_ = "Prefabs/Enemy/UniqBossTriFish";
            factor = 4;
            break;
        case G::UniqBoss::boss_ancient_blue_dragon:
            enemyLevel_ = 20;
            enemyType_ = ET::ancient_blue_dragon;
            modelPrefabPath_ = "Prefabs/Enemy/AncientBlueDragon";
            factor = 4;
            break;
        default:
            // Thrown before any member has changed, so an unknown boss leaves the object as it
            // was.
            throw std::logic_error("ボスが実装されていません");
    }
    rarity_ = UniqBossEnemyRarity;
    name_ = std::string(Engine::EnumName(uniqboss));
    attack_ = 2 * enemyLevel_;
    // The factor comes on top of the usual health: level 15 has a base of 1050, which a factor of
    // 4 raises to 4200.
    maxHP_ = CalcMaxHP(enemyLevel_, rarity_, enemyType_) * factor;
    ChooseAttribute();
    return WriteJson();
}

G::EnemyType EnemyParam::ChooseEnemyType(int playerLevel) {
    Engine::Random& random = Engine::Random::Global();
    if (playerLevel <= 1) {
        // The slime holds two of the eight places, so it is twice as likely as each other type if
        // the draws are even.
        static constexpr ET kFirst[] = {ET::slime,
                                        ET::slime,
                                        ET::plant,
                                        ET::fallen_guardian,
                                        ET::one_eye_bat,
                                        ET::mouse_soldier,
                                        ET::mushroom_monster,
                                        ET::rock_warrior};
        int i = random.Range(0, 8);
        // Keeps the index inside the table. The 8 here and in the draw has to follow the number of
        // entries.
        if (i < 0 || i >= 8) throw std::logic_error("到達すべきでない地点の処理です");
        return kFirst[i];
    }
    // From player level 2 on, only these three types are rolled; the others must be asked for by
    // the caller.
    static constexpr ET kLater[] = {ET::slime, ET::tree_guard, ET::plant};
    int i = random.Range(0, 3);
    if (i < 0 || i >= 3) throw std::logic_error("到達すべきでない地点の処理です");
    return kLater[i];
}

// A unique boss gets 100 whatever its level. For the others level 4 gives 25 and level 5 gives 50,
// and a crown enemy has twice that: 50 and 100.
float EnemyParam::ChooseDisturbDistance(int enemyLevel, int enemyRarity) {
    if (enemyRarity == UniqBossEnemyRarity) return 100.0f;
    float distance = enemyLevel <= 4 ? 25.0f : 50.0f;
    return enemyRarity == CrownEnemyRarity ? distance * 2.0f : distance;
}

// A type without a case throws, so Generate then returns no JSON at all. A new type therefore
// needs a case here as well as in ChooseAttribute.
std::string EnemyParam::ModelPath(G::EnemyType type) {
    switch (type) {
        case ET::slime:
            return "Prefabs/Enemy/Slime";
        case ET::plant:
            return "Prefabs/Enemy/PlantMonsterRed";
        case ET::tree_guard:
            return "Prefabs/Enemy/TreeGuard";
        case ET::fallen_guardian:
            return "Prefabs/Enemy/FallenGuardian";
        case ET::one_eye_bat:
            return "Prefabs/Enemy/OneEyeBat";
        case ET::mouse_soldier:
            return "Prefabs/Enemy/MouseSoldier";
        case ET::mushroom_monster:
            return "Prefabs/Enemy/MushroomMonster";
        case ET::rock_warrior:
            return "Prefabs/Enemy/RockWarrior";
        case ET::small_dragon:
            return "Prefabs/Enemy/SmallDragon";
        case ET::ice_lord:
            return "Prefabs/Enemy/ice_lord";
        case ET::snow_wolf_leader:
            return "Prefabs/Enemy/SnowWolfLeader";
        case ET::snow_wolf_guard:
            return "Prefabs/Enemy/SnowWolfGuard";
        case ET::snow_wolf_soldier:
            return "Prefabs/Enemy/SnowWolfSoldier";
        // The tri fish's own template, the one its battle behaviour names too.
        case ET::tri_fish:
            return "Prefabs/Enemy/TriFish";
        case ET::ancient_blue_dragon:
            return "Prefabs/Enemy/AncientBlueDragon";
        default:
            throw std::logic_error("No PrefabPath in ChooseMethodPath");
    }
}

int EnemyParam::CalcMaxHP(int level, int rarity, G::EnemyType type) {
    // The higher rate applies to the whole level, not only to the part above 10, so health jumps
    // from 250 at level 10 to 770 at level 11.
    int hp = level <= 10 ? level * 25 : level * 70;
    if (rarity == DungeonMasterRarity) hp *= 2;
    // The cut comes after the doubling: a soldier of level 12 with the dungeon master's rarity has
    // 840, then 1680, then 1008.
    if (type == ET::snow_wolf_soldier) hp = static_cast<int>(static_cast<float>(hp) * 0.6f);
    return hp;
}

// Replaces the whole table for the type already set, so nothing is left from an earlier call. Only
// the slime draws a random number; the other types have fixed rows.
void EnemyParam::ChooseAttribute() {
    using A = G::AttributeType;
    switch (enemyType_) {
        case ET::slime: {
            attributeInfo_ = Attributes({{A::slash, 30}, {A::thrust, 30}});
            // A roll of 0 to 3 appends one pair of elements, such as fire 10 and water 180 for 0.
            // With a higher roll the pair stays empty, and the slime keeps just slash and thrust.
            int d = Engine::Random::Global().Range(0, 6);
            std::vector<std::pair<std::string, std::string>> pair;
            if (d == 0) pair = Attributes({{A::fire, 10}, {A::water, 180}});
            if (d == 1) pair = Attributes({{A::water, 10}, {A::electro, 180}});
            if (d == 2) pair = Attributes({{A::electro, 10}, {A::wind, 180}});
            if (d == 3) pair = Attributes({{A::wind, 10}, {A::fire, 180}});
            attributeInfo_.insert(attributeInfo_.end(), pair.begin(), pair.end());
            break;
        }
        case ET::plant:
            attributeInfo_ = Attributes(
                {{A::wind, 70}, {A::fire, 150}, {A::slash, 150}, {A::blow, 70}, {A::water, 10}, {A::electro, 50}});
            break;
        case ET::tree_guard:
            attributeInfo_ = Attributes({{A::wind, 50}, {A::fire, 150}, {A::water, 10}, {A::electro, 50}});
            break;
        case ET::fallen_guardian:
            attributeInfo_ = Attributes({{A::wind, 80}, {A::fire, 80}, {A::water, 80}, {A::electro, 80}});
            break;
        case ET::one_eye_bat:
            attributeInfo_ = Attributes({{A::wind, 80}, {A::slash, 70}, {A::blow, 70}, {A::electro, 150}});
            break;
        case ET::mouse_soldier:
            attributeInfo_ = Attributes({{A::slash, 120}});
            break;
        case ET::mushroom_monster:
            attributeInfo_ = Attributes({{A::slash, 150}, {A::fire, 150}});
            break;
        case ET::rock_warrior:
            attributeInfo_ = Attributes({{A::electro, 10}, {A::slash, 80}, {A::fire, 80}});
            break;
        case ET::small_dragon:
            attributeInfo_ = Attributes({{A::ice, 150}, {A::slash, 80}, {A::fire, 50}, {A::wind, 80}});
            break;
        case ET::ice_lord:
            attributeInfo_ = Attributes({{A::ice, 0},
                                         {A::water, 0},
                                         {A::electro, 50},
                                         {A::wind, 80},
                                         {A::slash, 80},
                                         {A::fire, 130},
                                         {A::blow, 110}});
            break;
        case ET::snow_wolf_leader:
        case ET::snow_wolf_guard:
        case ET::snow_wolf_soldier:
            attributeInfo_ = Attributes({{A::ice, 30}, {A::slash, 120}, {A::fire, 120}});
            break;
        case ET::tri_fish:
            attributeInfo_ = Attributes({{A::water, 25}, {A::electro, 160}});
            break;
        // An empty table is meant for this type, so it has its own case and logs no error as the
        // default does.
        case ET::ancient_blue_dragon:
            attributeInfo_.clear();
            break;
        // Unlike ModelPath this doesn't throw: the enemy goes on with an empty table. In Generate,
        // a type without a model has already thrown by now.
        default:
            attributeInfo_.clear();
            Engine::Log::Error("No Action in ChooseAttribute");
            break;
    }
}

std::string EnemyParam::WriteJson() const {
    // Made an object from the start, so that an empty table is written as {} and not as null.
    nlohmann::ordered_json attributes = nlohmann::ordered_json::object();
    for (const auto& [name, percent] : attributeInfo_) attributes[name] = percent;
    nlohmann::ordered_json data;
    // Numbers are written as strings, so a reader has to convert them; only the attribute entry is
    // an object, and its values are strings too. The keys come out in the order they are set here.
    data["rarity"] = std::to_string(rarity_);
    data["alive"] = "1";
    data["level"] = std::to_string(enemyLevel_);
    data["attack"] = std::to_string(attack_);
    data["maxhp"] = std::to_string(maxHP_);
    data["type"] = std::string(Engine::EnumName(enemyType_));
    data["modelpath"] = modelPrefabPath_;
    data["attribute"] = attributes;
    data["name"] = name_;
    return data.dump();
}

void EnemyParam::PrintParams() const {
    Engine::Log::Debug("Level: {}", enemyLevel_);
    Engine::Log::Debug("EnemyType: {}", Engine::EnumName(enemyType_));
    Engine::Log::Debug("EnemyAttack: {}", attack_);
    Engine::Log::Debug("EnemyHP: {}", maxHP_);
}
