/*
 * Reads and writes learned skill levels as rows of one table in the status database, through
 * DBHelper. Storing a level creates the table if needed, while the total checks for it first;
 * ReadRows makes no such check, so its callers test HasTable beforehand. The pray skill point is
 * kept elsewhere, as a player status value.
 */
#include "player/skills/SkillDBAccess.h"

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/registry/Locator.h"
#include "app/status/IDataAccessManager.h"

namespace Quarn::DB {

int SkillDBAccess::GetTotalSkillLevel() {
    // A missing table counts as level 0. With an empty table the sum is null, which coalesce also
    // turns into 0.
    if (!HasTable()) return 0;
    return static_cast<int>(DBHelper::Count(DBHelper::StatusDBPath(), "select coalesce(sum(level), 0) from skill"));
}

void SkillDBAccess::UpdatePraySkillPointRecord(int praySkillPoint) {
    Locator::GetDataAccessManager().UpdateIntPlayerStatus("pray_skill_point", praySkillPoint);
}

void SkillDBAccess::CreatePlayerSkillTable() {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), CreateTableQuery);
}

bool SkillDBAccess::HasTable() {
    return DBHelper::HasTable(DBHelper::StatusDBPath(), "skill");
}

void SkillDBAccess::LearnFirstSkillSet() {
    StoreSkillLevel(Skill::AbstractSkill::SkillType::heal, 1);
}

void SkillDBAccess::DeleteSkillTable() {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from skill");
}

void SkillDBAccess::StoreSkillLevel(Skill::AbstractSkill::SkillType type, int level) {
    const std::string name(Engine::EnumName(type));
    // The table must exist before the delete and insert below can run.
    CreatePlayerSkillTable();
    DBTransaction tx(DBHelper::StatusDBPath());
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from skill where name = ?", {name});
    DBHelper::Insert(DBHelper::StatusDBPath(), "insert into skill (name, level) values (?, ?)", {name, level});
    tx.Commit();
}

std::vector<std::pair<std::string, std::string>> SkillDBAccess::ReadRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    // Ids only grow, so heal, observe, then heal raised again reads back as observe, heal.
    for (auto& row : DBHelper::Read(DBHelper::StatusDBPath(), "select name, level from skill order by id", {}, 2))
        rows.emplace_back(std::move(row[0]), std::move(row[1]));
    return rows;
}

}  // namespace Quarn::DB
