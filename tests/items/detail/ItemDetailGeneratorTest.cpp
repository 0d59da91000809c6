/*
 * Compares the detail texts made for items with texts put together from the same terms, and checks
 * how magic maps and item packs are used up. Most tests turn an item's json into an item info with
 * GenItemInfoFromItemDict and hand that to ItemDetailGenerator::Generate, whose text also depends
 * on the weapon held, running cool times, the clock and the saved fields. The pack test at the end
 * works on the static target fields of ItemPack, which have to be set before an amount is entered.
 */
#include <gmock/gmock.h>

#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldDB.h"
#include "items/CoolTimeUtil.h"
#include "items/detail/ItemDetailGenerator.h"
#include "items/kinds/ItemPack.h"
#include "items/kinds/MagickMap.h"
#include "items/kinds/MelodyApple.h"
#include "items/loot/LootTest.h"
#include "items/weapons/infra/InMemoryEquipSlotSetRepo.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"

namespace {

using Quarn::Item::Item;
using Quarn::Item::ItemDetailGenerator;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class ItemDetailGeneratorTest : public LootTest {
  protected:
    // The element stands in two places that must agree: attribute_list names it, and its amount is
    // kept under a key of that name. Numbers are stored as text.
    static Json Weapon(int level, int attack, int fire) {
        return {{"fire", std::to_string(fire)},
                {"attribute_list", {"fire"}},
                {"level", std::to_string(level)},
                {"rarity", "3"},
                {"name", "Blade"},
                {"type", "weapon"},
                {"weapon-type", "sword"},
                {"attack", std::to_string(attack)},
                {"model", "ItemModels/sword/3_1"},
                {"icon", "Icons/sword"},
                {"description", ""}};
    }
    // Expected texts go through the same lookup as the generated ones, so these tests do not
    // depend on the wording of a language.
    static std::string T(const std::string& term) { return Utility::Translate(term, true); }
};

TEST_F(ItemDetailGeneratorTest, AWeaponIsComparedWithTheOneHeld) {
    // With no weapon held, each value is compared with zero, so the difference is the value
    // itself.
    const auto seen = Item::GenItemInfoFromItemDict(Weapon(12, 40, 30));
    EXPECT_THAT(
        ItemDetailGenerator::Generate(seen),
        StartsWith(T("etc/level") + " 12  (<color=green>+12</color>)\n" + T("etc/attack") +
                   " 40  (<color=green>+40</color>)\n" + T("Battle/fire") + "  30  (<color=green>+30</color>)\n"));

    Locator::ProvideWeaponEquipSlotRepo(std::make_unique<Quarn::Item::Weapons::infra::InMemoryEquipSlotSetRepo>());
    // Against this weapon the seen one shows all three cases: 12 - 10 is a green +2, 40 - 45 a red
    // -5, and 30 - 30 a plain 0 with neither sign nor colour.
    const auto held = Storage::AddItem2Inventory("Blade", Weapon(10, 45, 30).dump());
    Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(static_cast<int>(held), 0);
    EXPECT_THAT(ItemDetailGenerator::Generate(seen),
                StartsWith(T("etc/level") + " 12  (<color=green>+2</color>)\n" + T("etc/attack") +
                           " 40  (<color=red>-5</color>)\n" + T("Battle/fire") + "  30  (0)\n"));
    // The weapon's own (empty) description, then its rarity.
    EXPECT_THAT(ItemDetailGenerator::Generate(seen),
                EndsWith("\n" + T("etc/rarity") + "   <color=#FFEB04>★★★</color>"));
    // The attack is required of a weapon; without it there is an exception and not a shorter text.
    Json broken = Weapon(12, 40, 30);
    broken.erase("attack");
    EXPECT_ANY_THROW(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(broken)));
}

TEST_F(ItemDetailGeneratorTest, DescriptionsRarityTiersAndCoolTimes) {
    const auto ration = Item::GenItemInfoFromItemDict(ItemGen::GenItemDictByName("ration"));
    EXPECT_THAT(ItemDetailGenerator::Generate(ration), StartsWith(T("ItemDesc/ration")));
    EXPECT_THAT(ItemDetailGenerator::Generate(ration), HasSubstr(T("etc/rarity") + "   <color=#FFEB04>"));

    const auto horn = Item::GenItemInfoFromItemDict(ItemGen::GenItemDictByName("horn_of_red_ancient_dragon"));
    // The whole text is compared, which shows that an artifact gets a centred tier heading in
    // front and no rarity line at the end.
    EXPECT_EQ(ItemDetailGenerator::Generate(horn), "<size=120%><align=\"center\">" + Utility::Translate("etc/tier") +
                                                       "  1</align></size>\n\n" +
                                                       T("ItemDesc/horn_of_red_ancient_dragon"));

    const auto potion = Item::GenItemInfoFromItemDict(ItemGen::GenItemDictByName("alternative_revive_potion"));
    // Taken before the cool time starts, so the comparison below shows that the cool time is only
    // appended and the rest stays as it was.
    const std::string ready = ItemDetailGenerator::Generate(potion);
    Quarn::Item::CoolTimeUtil::SetCoolTime("alternative_revive_potion", 3600, Quarn::Item::CoolTimeUtil::Type::item);
    EXPECT_EQ(ItemDetailGenerator::Generate(potion),
              ready + Quarn::Item::CoolTimeUtil::GenCoolTimeDetail("alternative_revive_potion",
                                                                   Quarn::Item::CoolTimeUtil::Type::item));

    // Fixed texts, with no rarity line.
    Json fragment = ItemGen::GenItemDictByName("sword_flagment");
    // The fragment of a sword has no description under its own name but takes the one for
    // equipment fragments.
    EXPECT_EQ(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(fragment)), T("ItemDesc/equipment_flagment"));
    const auto apple = Item::GenItemInfoFromItemDict(MelodyApple::GenItemAsItemDict(MelodyApple::MelodyType::village));
    EXPECT_EQ(ItemDetailGenerator::Generate(apple),
              T("ItemDesc/melody_apple") + "\n" + Utility::Translate("MelodyDesc/village"));
    // Colour parts run from 0 to 1 and are written as two hex digits each, so (1, 0, 0) becomes
    // FF0000.
    EXPECT_EQ(ItemDetailGenerator::GenRarityStar(2, glm::vec3(1, 0, 0)), "<color=#FF0000>★★</color>");
}

TEST_F(ItemDetailGeneratorTest, SeedsMapsAndPacks) {
    Json seed = ItemGen::GenSeed(3, 2, G::AttributeType::normal, G::SeedType::house);
    // The wait is counted from this time: 10 seconds have passed and 20 remain, so it lasts 30
    // seconds in all, apart from the 10 seconds of growth shown in the line before.
    seed["last-unixtime"] = std::to_string(Engine::Clock::UnixTime() - 10);
    const std::string waiting = ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(seed));
    EXPECT_THAT(waiting, StartsWith(Engine::FormatText(T("etc/item_level"), "3") + "\n" + T("etc/growth_time") + " " +
                                    Utility::GenReadableSec(10) + "\n" + T("etc/remain_time") + " : 20" + T("etc/sec") +
                                    "\n\n"));
    // A last use at time 0 lies so far back that the wait is long over.
    seed["last-unixtime"] = "0";
    EXPECT_THAT(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(seed)),
                HasSubstr(T("etc/available") + "\n\n"));
    // Used ahead of a clock set back since: ready, as the planting takes it.
    seed["last-unixtime"] = std::to_string(Engine::Clock::UnixTime() + 40000);
    EXPECT_THAT(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(seed)),
                HasSubstr(T("etc/available") + "\n\n"));

    // No field named cave_1 has been saved yet, so the map has no level to show and carries the
    // red notice instead. A new map starts with 10 uses.
    const Json map = MagickMap::GenMagickMap("cave_1", "");
    EXPECT_EQ(map["name"], "magick_map");
    EXPECT_EQ(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(map)),
              T("ItemDesc/magick_map") + "\n<color=red>" + T("etc/destination_field_not_exist") + "</color>\n" +
                  T("etc/remain") + " 10 " + T("etc/times"));
    EXPECT_FALSE(MagickMap::IsAvailableMap(map));
    FieldDB::CreateTable();
    FieldDB::FieldParam abandoned;
    // An abandoned field is still found, so its level appears, yet the map remains unavailable.
    abandoned.fieldName = "cave_1";
    abandoned.state = Quarn::Field::FieldState::abandon_by_player;
    abandoned.level = 7;
    FieldDB::Save("cave_1", abandoned);
    EXPECT_FALSE(MagickMap::IsAvailableMap(map)) << "abandoned";
    EXPECT_EQ(MagickMap::GenItemDetail(map), T("ItemDesc/magick_map") + "\nLV. 7\n<color=red>" + T("Field/abandoned") +
                                                 "</color>\n" + T("etc/remain") + " 10 " + T("etc/times"));

    const Json pack = ItemPack::GenItemDict("ration", 7);
    // A pack takes over the rarity of the item inside it.
    EXPECT_EQ(pack["rarity"], ItemGen::GenItemDictByName("ration")["rarity"]);
    const auto packInfo = Item::GenItemInfoFromItemDict(pack);
    EXPECT_THAT(ItemDetailGenerator::Generate(packInfo), EndsWith("\n\n" + T("etc/remain") + " 7"));
    // Name and number come back out of the item info, so what was packed can be restored from the
    // pack alone.
    EXPECT_EQ(ItemPack::GetPackedIteminfoFromItemInfo(packInfo), std::make_pair(std::string("ration"), 7));
    EXPECT_THAT(ItemPack::GetPackedItemNameFromitemInfo(packInfo), HasSubstr(T("Item/ration")));
}

// A ring's and a seed's details open with the level in the player's language, as the game's terms say it.
TEST_F(ItemDetailGeneratorTest, RingsAndSeedsNameTheLevelInTheLanguage) {
    // The literal wording is compared in this test, so the game's own terms have to be loaded
    // first.
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    const Json ring = Json::parse(R"({"fire":"1","attribute_list":["fire"],"level":"4","rarity":"1","name":"Seal",
        "type":"ring","model":"ItemModels/ring/ring5","icon":"Icons/Accessory_08","description":""})");
    Json seed = ItemGen::GenCropSeed(7, 1, 100, Quarn::Field::CropTable::CropType::carrot);
    for (auto [language, ringStart, seedStart] :
         {std::tuple{Engine::Language::English, "Level. 4\nFire resistance  1\n", "Level. 7\nGrows in "},
          {Engine::Language::Japanese, "レベル 4\n火耐性  1\n", "レベル 7\n成長時間 "}}) {
        Engine::Localization::SetCurrent(language);
        EXPECT_THAT(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(ring)), StartsWith(ringStart));
        EXPECT_THAT(ItemDetailGenerator::Generate(Item::GenItemInfoFromItemDict(seed)), StartsWith(seedStart));
    }
    // The current language is global and would otherwise carry over into later tests.
    Engine::Localization::SetCurrent(Engine::Language::English);
}

TEST_F(ItemDetailGeneratorTest, AMagicMapLosesACharge) {
    const auto id = Storage::AddItem2Inventory("magick_map", MagickMap::GenMagickMap("cave_1", "Cave").dump());
    MagickMap::Consume(id);
    EXPECT_EQ(Json::parse(Storage::GetSQLDataByID(id)->Json)["remain"], "9");
    Json last = MagickMap::GenMagickMap("cave_1", "Cave");
    // With one use left, consuming removes the whole row and does not store a 0.
    last["remain"] = "1";
    const auto lastID = Storage::AddItem2Inventory("magick_map", last.dump());
    MagickMap::Consume(lastID);
    EXPECT_FALSE(Storage::GetSQLDataByID(lastID));
    // A map whose count ran down to nothing is used up, never left at -1.
    last["remain"] = "0";
    const auto emptyID = Storage::AddItem2Inventory("magick_map", last.dump());
    MagickMap::Consume(emptyID);
    EXPECT_FALSE(Storage::GetSQLDataByID(emptyID));
}

}  // namespace

namespace {

class ItemPackTest : public LootTest {};

TEST_F(ItemPackTest, UnpackingTakesTheSliderShareAndEmptiesThePackAtTheEnd) {
    const auto pack = Storage::AddItem2Inventory("pack_of_x", ItemPack::GenItemDict("ration", 7).dump());
    // These three static fields tell ItemPack which pack is being opened. GetInputValue receives
    // only the slider's share, so they have to be set first.
    ItemPack::targetItemID = pack;
    ItemPack::targetItemName = "ration";
    ItemPack::targetItemNum = 7;
    // The share is rounded down: 7 x 0.5 = 3.5 gives 3.
    EXPECT_EQ(ItemPack::GenInfoText(0.5f), "3");
    // 7 x 0.1 = 0.7 rounds down to 0, so there is nothing to take and the refusal sound is played.
    ItemPack::GetInputValue(0.1f);
    EXPECT_THAT(speaker_.sounds, testing::ElementsAre(SpeakerPaths::ngSE1)) << "none taken";
    ItemPack::GetInputValue(0.5f);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 3);
    // The pack keeps what was not taken, 7 - 3 = 4.
    EXPECT_EQ(Json::parse(Storage::GetSQLDataByID(pack)->Json)["packed_item_num"], "4");
    // Set to match the 4 left in the stored pack, so that a full slider means exactly the rest.
    ItemPack::targetItemNum = 4;
    ItemPack::GetInputValue(1.0f);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 7);
    // An emptied pack loses its row and is not kept with a count of 0.
    EXPECT_FALSE(Storage::GetSQLDataByID(pack));

    // An artifact's pack fills the artifact place, still within the inventory's room.
    const auto charms = Storage::AddItem2Inventory("pack_of_x", ItemPack::GenItemDict("charm_of_hiding", 2).dump());
    // Id, name and number belong together and are all switched to the new pack.
    ItemPack::targetItemID = charms;
    ItemPack::targetItemName = "charm_of_hiding";
    ItemPack::targetItemNum = 2;
    ItemPack::GetInputValue(1.0f);
    EXPECT_EQ(Storage::CountArtifact("charm_of_hiding"), 2);
}

}  // namespace
