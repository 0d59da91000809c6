/*
 * Carries out the use of potions, the training potion and food. Each Use method starts from an
 * item id, applies the effect, takes the spent amount from Storage and closes the windows. Lasting
 * effects are components added to the scene object behind the player effect hook, so they need
 * that hook, whereas immediate ones go through the PlayerManager. Potion::Use picks the effect by
 * item name, and its helpers report whether the item was really spent.
 */
#include "items/kinds/Potion.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "items/CoolTimeUtil.h"
#include "items/Item.h"
#include "items/ItemNames.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/kinds/ItemUseWindow.h"
#include "items/kinds/ManaFruit.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/timed/PotionEffects.h"
#include "player/heal/HealHPService.h"
#include "player/skills/SkillManager.h"
#include "story/quests/QuestManager.h"
#include "ui/VisualEffectUtil.h"

using Quarn::Item::CoolTimeUtil;
using Quarn::Item::ItemUseWindow;
using Quarn::PlayerEffect::PaddlerElixirEffect;
using Quarn::PlayerEffect::WarpPotionEffect;
using Quarn::Sound::SEPlayer;
using namespace PlayerEffect::Food;

namespace {

constexpr int kAlternativeReviveCoolTime = 86400;

void HealEffect() {
    Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
}

// Throws instead of returning null, so callers can use the reference without a check.
PlayerManager& Player() {
    auto* player = Locator::GetPlayerManager();
    if (!player) throw std::logic_error("an item was used in a scene without the player's status");
    return *player;
}

}  // namespace

// ---- potions ----

int Potion::GetHPHealAmount(std::string_view itemName) {
    // Any name other than these two heals 0, and GetPotionResistanceValue likewise gives 0 for it.
    if (itemName == Quarn::Item::ItemNames::HPPotion) return 25;
    if (itemName == Quarn::Item::ItemNames::HPPotionLevel2) return 50;
    return 0;
}

float Potion::GetPotionResistanceValue(std::string_view itemName) {
    if (itemName == Quarn::Item::ItemNames::HPPotion) return 1.0f;
    if (itemName == Quarn::Item::ItemNames::HPPotionLevel2) return 2.0f;
    return 0.0f;
}

// One resistance component gathers all the additions: the first call creates and initialises it,
// and later calls add to the same one. Without an effect hook the value is dropped.
void Potion::AddPotionResistance(float addValue) {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    auto* resistance = hook->GetEffect<PotionResistanceEffect>();
    if (!resistance) {
        resistance = &hook->MySceneObject().AddComponent<PotionResistanceEffect>();
        resistance->Init();
    }
    resistance->AddResistanceValue(addValue);
}

void Potion::AddPotionResistanceIfBattle(float value) {
    if (PlayerActivityState::IsBattle()) AddPotionResistance(value);
}

// Returns false while the cool time runs, leaving the skills untouched.
bool Potion::UseGrimoireOfOblivion() {
    const auto name = Quarn::Item::ItemNames::GrimoireOfOblivion;
    if (!CoolTimeUtil::CanUse(name, CoolTimeUtil::Type::item)) {
        Utility::TransToast("etc/cannot_use_yet");
        SEPlayer::PlayCannotSound();
        return false;
    }
    const int grimoires = Storage::CountArtifact(name);
    // Each grimoire owned shortens the wait by 43200, down to a floor of 43200. One gives 302400 -
    // 43200 = 259200; six reach the floor, and further ones change nothing.
    CoolTimeUtil::SetCoolTime(name, std::max(43200, 302400 - 43200 * grimoires), CoolTimeUtil::Type::item);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magickDrainSE, 0.4f);
    Quarn::Skill::SkillManager::ForgetAllSkill();
    return true;
}

// Only one warp effect may run at a time, so a second potion is refused while the first is active.
// A scene without a hook is logged and refused as well.
bool Potion::UseWarpPotion() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (hook && hook->HasEffect<WarpPotionEffect>()) {
        Utility::TransToast("Item/cannot_use_now");
        SEPlayer::PlayCannotSound();
        return false;
    }
    if (!hook) {
        Engine::Log::Error("EffectHook was not found");
        return false;
    }
    hook->MySceneObject().AddComponent<WarpPotionEffect>().Init(180);
    SEPlayer::PlayPutMagickItem();
    return true;
}

// The cool time is checked before anything is healed and set only after the healing, so a refused
// use neither heals nor restarts the wait.
bool Potion::UseAlternativeRevivePotion() {
    if (!CoolTimeUtil::CanUse(AlternativeRevivePotion, CoolTimeUtil::Type::item)) {
        Utility::TransToast("etc/cannot_use_yet");
        SEPlayer::PlayCannotSound();
        return false;
    }
    PlayerManager& player = Player();
    Quarn::Player::HealHPService(player.MaxHP()).HealPlayerIgnoreBuff(player);
    player.AddWP(player.MaxWP());
    HealEffect();
    CoolTimeUtil::SetCoolTime(AlternativeRevivePotion, kAlternativeReviveCoolTime, CoolTimeUtil::Type::item);
    return true;
}

void Potion::UsePaddlerElixir() {
    PaddlerElixirEffect::AddEffect();
    HealEffect();
}

void Potion::UseStimulant() {
    Player().AddStun(1000, true);
    AddPotionResistanceIfBattle(0.5f);
    HealEffect();
}

// A missing hook and a missing rot effect are treated alike: both give false, which tells Use to
// keep the item.
bool Potion::UsePolish(int level) {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    RotEffect* rot = hook ? hook->GetEffect<RotEffect>() : nullptr;
    if (!rot) {
        Utility::TransToast("Item/cannot_use_now");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return false;
    }
    rot->OnUsePolishItem(level);
    return true;
}

// Does nothing unless a battle manager exists and is in battle mode, so callers need not check
// first.
void Potion::EndTurnIfBattle() {
    BattleManager* battle = Locator::GetBattleManager();
    if (battle && battle->BattleMode()) battle->SetPhase(BattleTurn::Phase::end);
}

// The used flag decides only whether one item is removed. Apart from the polish without rot, which
// returns early, every known potion goes on to end the battle turn and close the inventory, even
// when its helper refused.
void Potion::Use(std::int64_t itemID) {
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(itemID);
    const std::string& name = info.name;
    bool used = true;
    if (name == Quarn::Item::ItemNames::GrimoireOfOblivion) {
        // The grimoire is an artifact: it stays.
        UseGrimoireOfOblivion();
        used = false;
    } else if (name == WarpPotion) {
        used = UseWarpPotion();
    } else if (name == AlternativeRevivePotion) {
        used = UseAlternativeRevivePotion();
    } else if (name == PaddlerElixir) {
        UsePaddlerElixir();
    } else if (name == Quarn::Item::ManaFruit::Name) {
        PlayerManager& player = Player();
        // The player is passed twice because PlayerManager serves as both the WP and the hunger
        // interface.
        Quarn::Item::ManaFruit(player, player).Use();
    } else if (name == Stimulant) {
        UseStimulant();
    } else if (name == HighPolish) {
        // Without rot nothing happens at all, not even the end of the turn.
        if (!UsePolish(5)) {
            ItemUseWindow::CloseInventoryOnUseItem();
            return;
        }
    } else {
        // The throw comes before the removal, so an item with an unknown name is not lost.
        throw std::logic_error("no use is known for the potion " + name);
    }
    EndTurnIfBattle();
    if (used) Storage::SubItemByID(itemID, 1);
    ItemUseWindow::CloseInventoryOnUseItem();
}

// ---- training potion ----

void TrainingPotion::Use(std::int64_t itemID) {
    // The second value is a point in time, not a length: the current Unix time plus the default
    // duration.
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        hook->MySceneObject().AddComponent<ExtraEXPEffect>().Init(
            100, static_cast<int>(Engine::Clock::UnixTime() + ExtraEXPEffect::DefaultRemainTime));
    Storage::SubItemByID(itemID, 1);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::statusUPSE2, 0.4f);
    ItemUseWindow::CloseInventoryOnUseItem();
}

// ---- food ----

void Food::FullFood() {
    // Adds a whole stomach's worth, whatever the present hunger.
    Player().AddHunger(PlayerManager::kDefaultMaxHunger);
}

// Goes through all effects on the holder and ends those tagged as food. UseFood relies on this to
// keep dishes from adding up.
void Food::RemoveCurrentDishEffect() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    for (auto* effect : hook->MySceneObject().GetComponents<AbstractPlayerEffect2>())
        if (effect->HasTag(AbstractPlayerEffect2::Tag::food)) effect->RemoveNow();
}

// Rations and dishes take separate paths. Rations only fill the stomach and may use up several
// units at once; a dish uses one unit, fills the stomach and starts a timed effect. Both then
// share the quest, healing and window steps at the end.
void Food::UseFood(std::int64_t itemID) {
    const bool spoon = Quarn::ArtifactUtil::Has(Quarn::ArtifactUtil::AF::spoon_of_full, 1);
    const std::int64_t now = Engine::Clock::UnixTime();
    const auto info = Quarn::Item::Item::GetOwnItemInfoByID(itemID);
    PlayerManager& player = Player();
    // The old dish's effect has to go before the new one is added below, since the removal goes by
    // tag and would end the new one too.
    if (IsDish(info.name)) RemoveCurrentDishEffect();

    if (info.name == Ration) {
        // A full stomach stops here: nothing is eaten and the window stays open.
        if (player.Hunger() >= PlayerManager::kDefaultMaxHunger) {
            Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
            Utility::TransToast("etc/full_stomach");
            return;
        }
        // A ration without the value reads as 0 and throws on the next line, which also keeps the
        // division below from dividing by zero.
        const int h = std::stoi(Quarn::Item::Item::GetFieldFromItemInfoJson(info, "hungry").value_or("0"));
        if (h <= 0) throw std::logic_error("a ration without its \"hungry\"");
        // One unit more than fills the stomach exactly, as rations have always been eaten.
        const int k = std::min(info.num, (PlayerManager::kDefaultMaxHunger - player.Hunger()) / h + 1);
        // With h at 100 and 250 missing, k is 250 / 100 + 1 = 3, so 300 is added. A stack of 2
        // caps k at 2, for 200.
        player.AddHunger(h * k);
        Storage::SubItemByID(itemID, k);
    } else {
        // All dishes share this end time, an absolute Unix second. Owning the spoon doubles the
        // duration.
        const int end = static_cast<int>(now + (spoon ? 2 : 1) * DefaultFoodEffectSec);
        IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
        if (!hook) throw std::logic_error("a dish was eaten without the effect holder");
        Engine::Object& holder = hook->MySceneObject();
        if (info.name == SoupOfPatience)
            holder.AddComponent<SoupOfPatienceEffect>().Init(end, 1);
        else if (info.name == DishOfTatolaruka)
            holder.AddComponent<DishOfTatolarkaEffect>().Init(end, 1);
        else if (info.name == PieOfWiseMan)
            holder.AddComponent<PieOfWiseManEffect>().Init(end, 1);
        else if (info.name == HotPotAuFeu)
            holder.AddComponent<HotPotAuFeuEffect>().Init(end, 1);
        else
            throw std::logic_error("no effect is known for the dish " + info.name);
        // The dish is removed only once its effect is in place, so an unknown name throws above
        // with the item still owned.
        Storage::SubItemByID(itemID, 1);
        FullFood();
        // Runs for the hot pot alone, after its effect has been added to the holder.
        if (info.name == HotPotAuFeu) AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
    }
    // Reached by rations and dishes alike, so either can complete the tutorial quest, but a
    // refusal on a full stomach can't.
    Quarn::Quest::QuestManager::TryClearActiveQuestByName("tutorial_food");
    HealEffect();
    ItemUseWindow::CloseInventoryOnUseItem();
}
