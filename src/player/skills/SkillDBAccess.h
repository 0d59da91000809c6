#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player/skills/AbstractSkill.h"
#include "player/skills/ISkillDataAccess.h"

namespace Quarn::DB {

// The table skill of the status database: one row per learned skill, its type name and level. Raising a skill
// replaces its row, so the row order is the order in which each skill reached its level.
class SkillDBAccess final : public Interface::ISkillDataAccess {
  public:
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists skill (id integer primary key autoincrement, name text, level integer)";

    int GetTotalSkillLevel() override;
    // Changes the stored row only.
    void UpdatePraySkillPointRecord(int praySkillPoint) override;

    static void CreatePlayerSkillTable();
    static bool HasTable();
    // Heal at level 1; a heal already stored is replaced, so giving it twice leaves one row.
    static void LearnFirstSkillSet();
    static void DeleteSkillTable();
    // The rows named after the type are replaced by one of that level, together or not at all.
    static void StoreSkillLevel(Skill::AbstractSkill::SkillType type, int level);
    // Every row's name and level text, in table order.
    static std::vector<std::pair<std::string, std::string>> ReadRows();
};

}  // namespace Quarn::DB
