#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "items/Item.h"
#include "items/ItemCatalog.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/kinds/MMEProvider.h"
#include "items/loot/LootManager.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"

namespace Driver {

namespace {

using Quarn::Item::ItemDict;

// The item dictionary a script names: a plain weapon, a rare one (whose name is the longest the game makes), the
// house seed, a crop seed, or an item of the catalogue.
std::optional<ItemDict> DictNamed(const std::string& name) {
    if (name == "weapon") return ItemGen::GenWeapon(1, 2);
    if (name == "rare_weapon") return ItemGen::GenWeapon(1, 5);
    if (name == std::string_view(MMEProvider::ItemName)) return MMEProvider::GenItemDict();
    if (name == "house_seed") return ItemGen::GenSeed(1, 0, G::AttributeType::normal, G::SeedType::house);
    // A crop seed of quality 100: "carrot_seed", "pumpkin_seed", ...
    if (name.ends_with("_seed"))
        if (auto crop = Engine::ParseEnum<Quarn::Field::CropTable::CropType>(name.substr(0, name.size() - 5));
            crop && *crop != Quarn::Field::CropTable::CropType::none)
            return ItemGen::GenCropSeed(1, 1, 100, *crop);
    if (!Quarn::Item::ItemCatalog::Has(name)) return std::nullopt;
    return ItemGen::GenItemDictByName(name);
}

}  // namespace

std::string ScriptRunner::Give(const Command& c) {
    auto dict = DictNamed(c.text);
    if (!dict) return ErrorAnswer(fmt::format("no item is called \"{}\"", c.text));
    const auto info = Quarn::Item::Item::GenItemInfoFromItemDict(*dict);
    if (c.kind == CommandKind::Give) {
        const int count = static_cast<int>(c.numbers[0]);
        if (c.text == "weapon" || c.text == "rare_weapon") {
            // Weapons are one row each, every one made afresh.
            DBTransaction tx(DBHelper::StorageDBPath());
            for (int i = 0; i < count; ++i) {
                if (i > 0) dict = DictNamed(c.text);
                const auto weapon = Quarn::Item::Item::GenItemInfoFromItemDict(*dict);
                Storage::AddItem2Inventory(weapon.name, Quarn::Item::Item::GenJsonFromitemDict(*dict), 1);
            }
            tx.Commit();
        } else {
            Storage::AddItem2Inventory(info.name, Quarn::Item::Item::GenJsonFromitemDict(*dict), count);
        }
        return OkAnswer({{"name", info.name}});
    }
    // Through the loot queue, as a chest or a drop hands items over: it opens the inventory screen with the item on
    // view.
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    if (!loot) return ErrorAnswer("the scene has no loot manager");
    if (!loot->GetSpecificItem(*dict, Quarn::Item::Loot::HowGot::none)) return ErrorAnswer("loot is being shown");
    return OkAnswer({{"name", info.name}});
}

}  // namespace Driver
