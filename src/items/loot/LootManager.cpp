/*
 * Rolls loot for chests, enemy drops and gathering, takes in given items, and shows the results
 * one at a time. The getters build item dictionaries, pass them through Register into the got-item
 * queue and call BeginPresentation, which starts the polling routine CheckItemDictList unless it
 * already runs. The flag onCheckItemDictList_ is true while that routine works, and several
 * getters refuse new loot until it clears. Chests and drops seed the shared random generator
 * first, so the order and number of draws decide what a seed gives.
 */
#include "items/loot/LootManager.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/chests/BeatingChest.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/ConquestItemService.h"
#include "items/loot/LootTaker.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "player/skills/SeekerClass.h"
#include "worldmap/MapChest.h"

namespace Quarn::Item::Loot {

namespace {

Engine::Random& Rand() {
    return Engine::Random::Global();
}

// An integer from a to b, both included.
int Draw(int a, int b) {
    // Range leaves out its upper bound, hence the added one: Draw(0, 99) has 100 possible results.
    return Rand().Range(a, b + 1);
}

// Without a player manager the level counts as 1, so loot can still be rolled.
int PlayerLevel() {
    auto* player = Locator::GetPlayerManager();
    return player ? player->PlayerLevel() : 1;
}

DirectLootPresenter& DirectPresenter() {
    static DirectLootPresenter presenter;
    return presenter;
}

// Not owned. Whoever sets a presenter must keep it alive until another one, or null, is set; null
// brings back the direct presenter.
ILootPresenter* gPresenter = nullptr;

// The catalogue items that a rare chest may give in place of its item.
constexpr std::string_view kRareChestBonus[] = {"paddler_elixir",       "amnesia_potion", "gem_critical_damage_up",
                                                "gem_critical_rate_up", "gem_damage_up",  "hp_potion_lv2",
                                                "perception_potion"};

// Expects a draw from 0 to 19, so each value is worth 5 percent: five values give the amnesia
// potion (25 percent), three the HP potion (15), and 16 alone gives the drain gem (5). Values from
// 17 up fall through to the last name.
std::string_view RandomRewardName(int d) {
    if (d <= 4) return "amnesia_potion";
    if (d <= 7) return "hp_potion_lv2";
    if (d <= 9) return "paddler_elixir";
    if (d <= 11) return "gem_critical_damage_up";
    if (d <= 13) return "gem_critical_rate_up";
    if (d <= 15) return "gem_damage_up";
    if (d == 16) return "gem_drain_hp";
    return "gem_specific_killer";
}

}  // namespace

LootManager* LootManager::Instance() {
    static Engine::Handle<LootManager> cached;
    // The world is searched only while the cached handle is empty, which spares a search on each
    // call.
    if (!cached) cached = Engine::Handle<LootManager>(Engine::World::Get().FindObjectOfType<LootManager>());
    return cached.Get();
}

void LootManager::SetPresenter(ILootPresenter* presenter) {
    gPresenter = presenter;
}

ILootPresenter& LootManager::Presenter() {
    return gPresenter ? *gPresenter : DirectPresenter();
}

// The presenter is asked as well because the last item can still be on view after the polling
// routine has ended and cleared its flag.
bool LootManager::IsGettingItem() {
    return PlayerActivityState::IsGettingItem() || Presenter().IsViewingItem();
}

void LootManager::Awake() {
    Locator::ProvideLootManager(this);
}

// ---- tables ----

bool LootManager::IsArtifactFromChest(int rarity) {
    // The value is drawn for every rarity, so the later draws of a seed keep their place even when
    // the chest cannot hold an artifact. The limits amount to about one chest in a hundred at
    // rarity 5 and two at rarity 100.
    float v = Rand().Value();
    return (rarity == 5 && v <= 0.01f) || (rarity == 100 && v <= 0.02f);
}

G::ItemType LootManager::ChoseItemType(LootType lootType) {
    using T = G::ItemType;
    int d = Draw(0, 99);
    switch (lootType) {
        // The limits are cumulative, so a share is the gap to the limit before: weapons take 43 to
        // 96, which is 54 percent, and rare stones only 99.
        case LootType::chest:
            if (d <= 9) return T::food;
            if (d <= 11) return T::crop_checker;
            if (d <= 19) return T::hp_potion;
            if (d <= 39) return T::money;
            if (d <= 42) return T::lockpick;
            if (d <= 96) return T::weapon;
            if (d <= 98) return T::ring;
            return T::rare_stone;
        // Materials take 15 to 44, which is 30 percent, lockpicks 25 and seeds 20; conquest items
        // and rings get one value each. Changing one limit also changes the share of the next
        // entry.
        case LootType::enemy:
            if (d == 0) return T::conquest;
            if (d <= 14) return T::hp_potion;
            if (d <= 44) return T::material;
            if (d <= 69) return T::lockpick;
            if (d <= 74) return T::fertilizer;
            if (d <= 94) return T::seed;
            if (d <= 98) return T::weapon;
            return T::ring;
        default:
            throw std::invalid_argument("想定しないのlootTypeです");
    }
}

int LootManager::RandomChoseItemRarityByRarity(int rarity) {
    if (rarity == 100) return 100;
    if (rarity != 4 && rarity != 5 && rarity > 3)
        throw std::invalid_argument("Exception in ChooseRarity: 想定しないレア度");
    int d = Draw(0, 999);
    if (rarity <= 3) {
        if (d <= 490) return 3;
        if (d <= 600) return 1;
        if (d <= 700) return 2;
        if (d <= 950) return 4;
        return 5;
    }
    if (rarity == 4) {
        if (d <= 500) return 3;
        if (d <= 850) return 4;
        return 5;
    }
    return d <= 500 ? 4 : 5;
}

int LootManager::ChoseMapChestItemNum(int rarity) {
    return rarity >= 4 ? Draw(2, 4) : Draw(1, 3);
}

int LootManager::ChoseFieldChestItemNum(int rarity) {
    if (rarity < 4) return Draw(1, 3);
    if (rarity == 100) return Draw(3, 5);
    return Draw(2, 4);
}

int LootManager::ChoseElement() {
    // The range follows the player's level, not the level of the item being made.
    return PlayerLevel() < 4 ? Draw(0, 3) : Draw(0, 99);
}

ItemDict LootManager::GenSeedItem(int level, int rarity) {
    // The element is drawn, but a chest seed keeps none.
    ChoseElement();
    return ItemGen::GenSeed(level, rarity, G::AttributeType::normal, G::SeedType::random);
}

// ---- one item ----

ItemDict LootManager::GetItem(bool insertDB, int rarity, LootType lootType, int maxItemLevel, G::EnemyType enemyType) {
    using T = G::ItemType;
    // The type is drawn before the rarity. Swapping these two lines would change the loot of every
    // existing seed.
    const T type = ChoseItemType(lootType);
    const int r = RandomChoseItemRarityByRarity(rarity);
    // A level of 0 means no cap: the player's own level is used.
    const int level = maxItemLevel == 0 ? PlayerLevel() : maxItemLevel;

    ItemDict item;
    switch (type) {
        case T::weapon:
            item = ItemGen::GenWeapon(level, r);
            break;
        case T::ring:
            // Below the ring level a weapon takes the ring's place, so the roll is not lost.
            item = level >= RingAppearLevel ? RingUtility::GenRing(level, r) : ItemGen::GenWeapon(level, r);
            break;
        case T::seed:
            item = GenSeedItem(level, r);
            break;
        case T::hp_potion:
            item = ItemGen::GenItemDictByName("hp_potion");
            break;
        case T::food:
            item = ItemGen::GenItemDictByName("ration");
            break;
        case T::lockpick:
            item = ItemGen::GenItemDictByName("lockpick");
            break;
        case T::crop_checker:
            item = ItemGen::GenItemDictByName("crop_checker");
            break;
        case T::material:
            item = ItemGen::GenMaterial(level, r, enemyType);
            break;
        case T::fertilizer:
            item = ItemGen::GenFertilizerAtRandom();
            break;
        case T::rare_stone:
            item = ItemGen::GenRareStone(1);
            break;
        case T::conquest:
            item = ConquestItemService::GenRandomConquestItem();
            break;
        case T::money: {
            auto* field = Locator::GetFieldManager();
            if (field && field->IsDungeon())
                item = ItemGen::GenMoney(level, r, Quarn::Skill::SeekerClass::CalcRichmanRate());
            else
                // Worth level x rarity gold, with no draw: world-map chests have always paid so.
                item = ItemGen::GenMoney(level, static_cast<float>(r));
            break;
        }
        // ChoseItemType returns none of the remaining types, so the item is set before this point.
        default:
            break;
    }

    // The special tables below test the source's rarity, not the drawn one in r. They run after
    // the normal item is made, so its draws are used up even when it is replaced.
    if (lootType == LootType::chest && rarity == 5) {
        int d = Draw(0, 99);
        // Five values of 100 swap the item for one of the seven bonus names, so each name has a
        // chance of about 0.7 percent.
        if (d <= 4) {
            int k = Draw(0, 6);
            item = ItemGen::GenItemDictByName(kRareChestBonus[k]);
        }
    } else if (lootType == LootType::enemy && rarity == 5) {
        // Every value has a branch here, so a rarity 5 enemy never gives the item made above. The
        // shares are 30 percent materials, 25 seeds, 3 elixirs, 19 weapons (2 of them one level
        // higher), 10 money and 10 rare stones, with one value each for the two potions and the
        // lockpick.
        int d = Draw(0, 99);
        if (d < 30) {
            item = ItemGen::GenMaterial(level, 5, enemyType);
        } else if (d < 55) {
            item = GenSeedItem(level, 5);
        } else if (d < 58) {
            item = ItemGen::GenItemDictByName("paddler_elixir");
        } else if (d < 75) {
            item = ItemGen::GenWeapon(level, 5);
        } else if (d < 77) {
            item = ItemGen::GenWeapon(level + 1, 5);
        } else if (d < 87) {
            item = ItemGen::GenMoney(level, 5.0f);
        } else if (d <= 96) {
            int stones = Draw(1, 5);
            item = ItemGen::GenRareStone(stones);
        } else if (d == 97) {
            item = ItemGen::GenItemDictByName("amnesia_potion");
        } else if (d == 98) {
            item = ItemGen::GenItemDictByName("perception_potion");
        } else {
            item = ItemGen::GenItemDictByName("lockpick");
        }
    } else if (lootType == LootType::chest && rarity == 100) {
        item = Quarn::Field::BeatingChest::GenItem(level);
    }

    itemDict_ = item;
    // Storing here bypasses the queue and its window. The chest and drop paths pass false and
    // leave storing to the later steps, or the item would be stored twice.
    if (insertDB) {
        auto info = Item::GenItemInfoFromItemDict(item);
        Storage::AddItem2Inventory(info.name, info.json, 1, false);
    }
    return item;
}

// ---- chests, drops and gathering ----

bool LootManager::StartChest(std::int32_t seed, int rarity) {
    // Seeding must come before the first draw, because everything the chest gives follows from
    // this sequence.
    Rand().InitState(seed);
    for (int i = 0; i < 3; ++i) Draw(0, 0);
    itemDict_ = ItemDict::object();
    gotItemInfoQueue_.Clear();
    // A true result tells the caller that an artifact takes the place of the whole normal content
    // and is already queued.
    if (!IsArtifactFromChest(rarity)) return false;
    // The chest is already spent: its artifact joins the queue like any loot, never refused on the way.
    Register(ArtifactUtil::GenRandomArtifact(seed, false), HowGot::chest);
    BeginPresentation();
    return true;
}

void LootManager::OpenChest(MapChest& mapChest, std::int8_t quantityBonus, std::int8_t qualityBonus) {
    (void)qualityBonus;
    mapChest_ = &mapChest;
    const int rarity = mapChest.rarity;
    if (StartChest(mapChest.seed, rarity)) return;
    const int upper = rarity >= 4 ? 4 : 3;
    // The bonus is added after the draw: at rarity 4 a bonus of 1 turns 2 to 4 items into 3 to 5.
    // The upper bound above is only logged.
    const int n = ChoseMapChestItemNum(rarity) + quantityBonus;
    Engine::Log::Info("MaxItem={}", upper + quantityBonus);
    for (int i = 0; i < n; ++i) Register(GetItem(false, rarity, LootType::chest, 0, G::EnemyType::none), HowGot::chest);

    Locator::GetSpeaker().PlayChestOpenSound(0.4f);
    mapChest.PlayOpenAnimation();
    // The opening effect stays with the loot manager; it removes itself once its last spark has fallen.
    Engine::Templates::Instantiate(kChestOpenEffectPath, mapChest.Owner().Position(), glm::quat(1, 0, 0, 0), &Owner());
    BeginPresentation();
}

void LootManager::OpenFieldChest(std::int32_t seed, int rarity, std::int8_t quantityBonus, std::int8_t qualityBonus,
                                 int chestLevel) {
    (void)qualityBonus;
    mapChest_ = nullptr;
    if (StartChest(seed, rarity)) return;
    const int upper = rarity < 4 ? 3 : (rarity == 100 ? 5 : 4);
    const int n = ChoseFieldChestItemNum(rarity) + quantityBonus;
    Engine::Log::Info("MaxItem={}", upper + quantityBonus);
    // The lower level counts: a level 12 chest opened at level 8 gives level 8 items. A chest
    // level of 0 stays 0 here, which GetItem reads as the player's level.
    const int level = std::min(chestLevel, PlayerLevel());
    for (int i = 0; i < n; ++i)
        Register(GetItem(false, rarity, LootType::chest, level, G::EnemyType::none), HowGot::chest);
    BeginPresentation();
}

bool LootManager::GetDropItem(int rarity, std::int32_t seed, G::EnemyType enemyType, int enemyLevel) {
    // False means that nothing was rolled because earlier loot is still being worked through, so
    // the caller still has the drop to give.
    if (onCheckItemDictList_) return false;
    mapChest_ = nullptr;
    Rand().InitState(seed);
    // These discarded values belong to the seed's sequence; another count would change what each
    // seed drops.
    for (int i = 0; i < 5; ++i) Rand().Value();
    itemDict_ = ItemDict::object();
    const int level = std::min(enemyLevel, PlayerLevel());
    ItemDict item = GetItem(false, rarity, LootType::enemy, level, enemyType);
    // The queue is emptied before Register, never after it, or the new item would be lost.
    gotItemInfoQueue_.Clear();
    Register(item, HowGot::drop);
    BeginPresentation();
    return true;
}

bool LootManager::GetMapMaterial(int rarity, std::int32_t seed, MapMaterialKinds::Type materialType) {
    (void)seed;
    if (onCheckItemDictList_) return false;
    // Gathering is not seeded: it goes on from the running sequence.
    for (int i = 0; i < 7; ++i) Rand().Value();
    itemDict_ = ItemDict::object();
    gotItemInfoQueue_.Clear();
    int num = 1;
    if (materialType == MapMaterialKinds::Type::pine_tree)
        num = Draw(1, 1);
    else if (materialType == MapMaterialKinds::Type::crystal_l)
        num = Draw(2, 2);
    // The fallback stands in when there is no shared generator. It is declared outside the test
    // because gen may point to it until the loop ends.
    ItemGen fallback;
    const ItemGen* gen = ItemGen::Instance();
    if (!gen) gen = &fallback;
    const int level = PlayerLevel();
    for (int i = 0; i < num; ++i) {
        itemDict_ = gen->GenMapMaterial(level, rarity, materialType);
        Register(itemDict_, HowGot::gather);
    }
    BeginPresentation();
    return true;
}

// ---- given items ----

bool LootManager::GetSpecificItems(const std::vector<ItemDict>& itemList, HowGot howGot, bool checkInventorySpace) {
    const int count = static_cast<int>(itemList.size());
    // The space is checked for the whole list before anything is queued, so the items are given
    // all together or not at all.
    if (checkInventorySpace && !Storage::HasEnoughInventorySpace(count)) {
        Utility::Toast(Utility::Translate("etc/need_more_inventory_space", true) + "(" + std::to_string(count) + ")");
        Quarn::Sound::SEPlayer::PlayCannotSound();
        return false;
    }
    // The test is whether an item is on view, not whether the routine runs, and the queue is not
    // cleared. New items may therefore join those still waiting, and the running routine shows
    // them too.
    if (IsGettingItem()) return false;
    for (const auto& item : itemList) Register(item, howGot);
    BeginPresentation();
    return true;
}

bool LootManager::GetSpecificItem(const ItemDict& itemDict, HowGot howGot) {
    // A single item is given without the inventory space check.
    return GetSpecificItems({itemDict}, howGot, false);
}

bool LootManager::GetItemsByName(const std::vector<std::string>& nameList) {
    if (onCheckItemDictList_) return false;
    gotItemInfoQueue_.Clear();
    itemDict_ = ItemDict::object();
    for (const auto& name : nameList) {
        itemDict_ = ItemGen::GenItemDictByName(name);
        // With no source given, the skipper never lets these items pass without their window.
        Register(itemDict_, HowGot::none);
    }
    BeginPresentation();
    return true;
}

bool LootManager::GetItemByName(std::string_view name) {
    return GetItemsByName(std::vector<std::string>{std::string(name)});
}

bool LootManager::GetItemsByName(std::string_view name, int num) {
    std::vector<std::string> names;
    // A count of zero or less gives an empty list; the routine then starts, finds nothing and ends
    // on its first pass.
    for (int i = 0; i < num; ++i) names.emplace_back(name);
    return GetItemsByName(names);
}

bool LootManager::GetMoney(int amount) {
    if (onCheckItemDictList_) return false;
    gotItemInfoQueue_.Clear();
    // The amount goes where GetItem passes a level, with a neutral factor of 1.
    itemDict_ = ItemGen::GenMoney(amount, 1.0f);
    Register(itemDict_, HowGot::none);
    BeginPresentation();
    return true;
}

bool LootManager::GetRareStone(int amount) {
    if (onCheckItemDictList_) return false;
    gotItemInfoQueue_.Clear();
    itemDict_ = ItemGen::GenRareStone(amount);
    Register(itemDict_, HowGot::none);
    BeginPresentation();
    return true;
}

bool LootManager::GetRewardItem(std::string_view name, int num) {
    // Filling the inventory exactly is allowed: with room for 50 and 48 held, two pieces pass and
    // three are refused. The sum is made in 64 bits so that a large count cannot overflow.
    if (Storage::MaxInventoryNow() < std::int64_t{num} + Storage::SumCountableItem(Storage::DefaultStoragePlace)) {
        Quarn::Sound::SEPlayer::PlayCannotSound();
        Utility::TransToast("etc/no_inventory_space");
        return false;
    }
    if (onCheckItemDictList_) return false;
    itemDict_ = ItemDict::object();
    gotItemInfoQueue_.Clear();
    for (int i = 0; i < num; ++i) {
        std::string itemName(name);
        // The name is resolved anew for each piece, so one reward of several random items can be
        // mixed.
        if (name == "random") {
            int d = Draw(0, 19);
            itemName = RandomRewardName(d);
        }
        itemDict_ = ItemGen::GenItemDictByName(itemName);
        Register(itemDict_, HowGot::quest_reward);
    }
    BeginPresentation();
    return true;
}

// ---- presentation ----

void LootManager::Register(const ItemDict& item, HowGot howGot) {
    // The result is not needed: if the item was stored at once, the routine simply finds the queue
    // empty and ends.
    gotItemInfoQueue_.RegisterOrQuickGet(GotItemLootInfo(item, howGot));
}

void LootManager::BeginPresentation() {
    // One routine polls the queue; a second would only poll the same one.
    if (onCheckItemDictList_) return;
    // Set before the routine starts, so that another call finds it set however soon the routine
    // first runs.
    onCheckItemDictList_ = true;
    StartRoutine(CheckItemDictList());
}

Engine::Routine LootManager::CheckItemDictList() {
    Engine::Log::Debug("Start CheckItemDIctList Loop");
    onCheckItemDictList_ = true;
    Engine::Log::Debug("this.onCheckItemDictList={}", onCheckItemDictList_);
    co_await Engine::Seconds(sWait50msec);
    auto canStart = [this] {
        return gotItemInfoQueue_.Exist() && !Presenter().IsViewingItem() && !PlayerActivityState::IsViewingItem();
    };
    for (;;) {
        Engine::Log::Debug("CHeckItemDictList while loop,  gotItemLootInfoList.Count={}", gotItemInfoQueue_.Count());
        if (canStart()) {
            // The pause separates one window from the next. The condition is tested again after
            // it, because another view may have opened or StartChest may have cleared the queue,
            // and Dequeue throws on an empty one.
            co_await Engine::Seconds(sWait500msec);
            if (canStart()) {
                // The record leaves the queue before it is shown, so an item whose presentation
                // throws is logged and not tried again.
                gotItemLootInfo_ = gotItemInfoQueue_.Dequeue();
                itemDict_ = gotItemLootInfo_.itemInfo;
                try {
                    auto rarity = Item::TextOf(itemDict_, "rarity");
                    // An item without a rarity sounds like rarity 0. Text that is not a number
                    // makes stoi throw, which the handler below catches.
                    Locator::GetSpeaker().PlayGetItem(rarity ? std::stoi(*rarity) : 0);
                    ShowLootItemViewer(gotItemLootInfo_);
                } catch (const std::exception& e) {
                    // One bad item must not hold up the rest of the queue.
                    Engine::Log::Exception("presenting a got item " + itemDict_.dump(), e);
                }
            }
        }
        // The routine ends when nothing is waiting, not when the last window closes. With two
        // items it shows the first, polls every 50 milliseconds until that view closes, pauses,
        // shows the second and ends while it may still be open.
        if (gotItemInfoQueue_.Empty()) {
            Engine::Log::Debug("Break CheckItemDIctList Loop");
            // Without this reset BeginPresentation would never start another routine, and the
            // getters that test the flag would refuse all further loot.
            onCheckItemDictList_ = false;
            Engine::Log::Debug("this.onCheckItemDictList={}", onCheckItemDictList_);
            co_return;
        }
        co_await Engine::Seconds(sWait50msec);
    }
}

}  // namespace Quarn::Item::Loot
