/*
 * Sells a skill point for WP at a stone, with a price that can be paid off in parts. Click shows
 * the price and asks; on a yes, Pray charges the player and either lowers the stored remainder or
 * grants the point and marks the stone. The remainder lives in one pray_progress row under a fixed
 * name, so part payments carry over from stone to stone.
 */
#include "worldmap/objects/MapPrayStone.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "platform/core/Handle.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "worldmap/objects/ModelLook.h"
#include "worldmap/placement/RowValues.h"

namespace {

constexpr float kShortHalfSize = 150.0f;
constexpr float kPrayedHalfSize = 200.0f;

std::string Status() {
    return DBHelper::StatusDBPath();
}

}  // namespace

int MapPrayStone::PrayCostFor(int prayedPoints) {
    // Linear up to 9 points, quadratic after: 0 points cost 2, 9 cost 20, 10 cost 30 and 11 cost
    // 51.
    return prayedPoints <= 9 ? 2 * prayedPoints + 2 : prayedPoints * prayedPoints - 70;
}

void MapPrayStone::Init(std::int64_t id, float lat, float lon, std::int32_t expireTime, bool isPrayed) {
    SetRow(id, lat, lon, expireTime, G::MapObjectType::pray_stone);
    prayType_ = Type::skill;
    prayed_ = isPrayed;
    if (prayed_) TurnBlue();
}

void MapPrayStone::TurnBlue() {
    ModelLook::Apply(Owner(), kPrayedLook);
}

void MapPrayStone::Click() {
    if (!InReach() || prayed_) return;
    if (RefuseWhenDisturbed()) return;
    if (RefuseWithoutHP()) return;
    const int cost = GetPrayCost()["WP"].get<int>();
    const std::string text = Engine::FormatText("{0}\n\n{1}\n\nWP{2}", Utility::Translate("etc/will_you_pray", true),
                                                Utility::Translate("etc/pray_cost", true), std::to_string(cost));
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The answer may come after the stone is gone, so the callback holds a handle and tests it
    // before use.
    Engine::Handle<MapPrayStone> self(this);
    ui->ConfirmCanvas().Init(
        text,
        [self] {
            if (self) self.Get()->Pray();
        },
        [] {});
}

nlohmann::ordered_json MapPrayStone::GetPrayCost() {
    // Runs before the read so that the table exists on first use.
    DBHelper::ExeQuery(Status(), DBHelper::CreatePrayProgressTableQuery);
    auto rows = DBHelper::Read(Status(), "select json from pray_progress where name = ?", {kProgressName});
    if (rows.size() >= 2) throw std::runtime_error("Levelレコード数が２つ以上あります");
    // A stored price wins over the formula, since it may already be reduced by a part payment.
    if (rows.size() == 1) return nlohmann::ordered_json::parse(rows.front());
    PlayerManager* player = Locator::GetPlayerManager();
    const int prayed = player ? player->PraySkillPoint() : 0;
    nlohmann::ordered_json cost{{"WP", PrayCostFor(prayed)}};
    // Stored at once, so merely asking for the price fixes it until it is paid.
    DBHelper::Insert(Status(), "insert into pray_progress (name, json) values (?, ?)", {kProgressName, cost.dump()});
    return cost;
}

void MapPrayStone::Pray() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return;
    // Read again here, because the dialog leaves time for WP or the price to change after Click.
    const int cost = GetPrayCost()["WP"].get<int>();
    const int wp = player->WP();
    // Too little WP is still taken in full: with 5 WP against a price of 20, WP drops to 0 and 15
    // remains. Exactly 20 WP counts as enough.
    if (wp < cost) {
        player->SetWP(0);
        player->UpdateWPRecord();
        player->Signals().wp();
        const nlohmann::ordered_json rest{{"WP", cost - wp}};
        DBHelper::ExeQuery(Status(), "update pray_progress set json = ? where name = ?", {rest.dump(), kProgressName});
        RaiseNearEnemies(50, 100, kShortHalfSize);
        return;
    }
    // With the row gone, the next GetPrayCost works out a new price from the raised point count.
    DBHelper::ExeQuery(Status(), "delete from pray_progress where name = ?", {kProgressName});
    player->SetWP(wp - cost);
    player->UpdateWPRecord();
    player->Signals().wp();
    player->SetPraySkillPoint(player->PraySkillPoint() + 1);
    player->UpdatePraySkillPointRecord();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::skillPointGetSE, 0.4f);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowModalNotify(Engine::FormatText(Utility::Translate("etc/you_got_n_skillpoint", true), "1"));
    RaiseNearEnemies(100, 100, kPrayedHalfSize);
    // Written to the stone's row as well as to prayed_, which Click tests to ignore further taps.
    SetPrayedInDB();
    prayed_ = true;
    TurnBlue();
    player->Signals().skillCount();
}

void MapPrayStone::SetPrayedInDB() {
    UpdateJSONValue(id_, "prayed", "1");
}
