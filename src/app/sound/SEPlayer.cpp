/*
 * Turns events of the interface and the game into a sound path and a volume, and hands both to a
 * speaker. Sounds take one of two routes: straight to a speaker at a fixed volume, or through
 * PlaySound, which applies VolumeCorrect and looks the speaker up in the registry at the moment of
 * the call. Item details and the rarity 3 jingle use the registry's speaker too, but pass by the
 * factor. The one state shared here is VolumeCorrect, so a change to it counts from the next sound
 * on.
 */
#include "app/sound/SEPlayer.h"

#include <algorithm>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/sound/Speaker.h"
#include "app/util/Utility.h"
#include "items/kinds/Potion.h"

namespace Quarn::Sound {

void SEPlayer::PlaySound(std::string_view path, float volume) {
    Locator::GetSpeaker().PlaySound(path, CalcVolume(volume));
}

// Caps from above alone: with a factor of 1.5, 0.4 becomes 0.6, while 0.8 would be 1.2 and is cut
// to 1.0. A negative product passes through as it is.
float SEPlayer::CalcVolume(float originVolume) {
    return std::min(VolumeCorrect * originVolume, 1.0f);
}

SEPlayer::SEInfo SEPlayer::SelectSoundByItemTypeName(std::string_view type) {
    // Empty is handled before EnumParse, for which a text that names no type is an error.
    if (type.empty()) return {Speaker::itemFilterSE, 1.0f};
    auto itemType = Utility::EnumParse<G::ItemType>(type);
    if (std::find(Potion::PotionTypes.begin(), Potion::PotionTypes.end(), itemType) != Potion::PotionTypes.end())
        return {Speaker::PotionSE, 0.4f};
    if (itemType == G::ItemType::magick_map) return {Speaker::pageSE, 0.4f};
    return {Speaker::itemFilterSE, 1.0f};
}

// Calls the speaker directly rather than this class's PlaySound, so VolumeCorrect does not touch
// item details.
void SEPlayer::PlaySEInfo(const SEInfo& info) {
    Locator::GetSpeaker().PlaySound(info.path, info.volume);
}

// The volume is the speaker's own for jingles, 0.7.
void SEPlayer::PlayRare3Sound() {
    Locator::GetSpeaker().PlayGetItem(3);
}

// ---- on the given speaker, at fixed volumes ----

void SEPlayer::PlayCutTree(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::cutTreeSE, 1.0f);
}
void SEPlayer::PlayPlusAmount(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::NumPlus, 1.0f);
}
void SEPlayer::PlayMinusAmount(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::NumMinus, 1.0f);
}
void SEPlayer::PlayItemSelect(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::ItemSelect, 1.0f);
}
void SEPlayer::PlayItemDeselect(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::ItemDeselect, 1.0f);
}
void SEPlayer::PlayOpenInventory(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::openInventorySE, 1.0f);
}
void SEPlayer::PlayGuard(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::GuardSE, 1.0f);
}
void SEPlayer::PlaySkillButton(ISpeaker& speaker) {
    speaker.PlaySound(Speaker::SkillMenuSE, 0.5f);
}

// ---- on the registry's speaker, through the volume factor ----

void SEPlayer::PlayPutMagickItem() {
    PlaySound(Speaker::MagickItemSE1, 1.0f);
}
void SEPlayer::PlayUseMagickItem() {
    PlaySound(Speaker::MagickItemSE1, 1.0f);
}
void SEPlayer::PlayGuard() {
    PlaySound(Speaker::GuardSE, 1.0f);
}
void SEPlayer::PlayCancel() {
    PlaySound(Speaker::ngSE2, 0.4f);
}
void SEPlayer::PlayCelebration() {
    PlaySound(Speaker::CelebrationSE, 0.4f);
}
void SEPlayer::PlayCannotSound() {
    PlaySound(Speaker::ngSE1, 0.4f);
}
void SEPlayer::PlaySelect() {
    PlaySound(Speaker::itemFilterSE, 1.0f);
}
void SEPlayer::PlaySelect2() {
    PlaySound(Speaker::OpenConfig, 0.4f);
}
void SEPlayer::PlayRegister() {
    PlaySound(Speaker::registerSE, 0.4f);
}
void SEPlayer::PlaySelectSkillClass() {
    PlaySound(Speaker::SkillUIClassChangeSE, 1.0f);
}
void SEPlayer::PlayPotion() {
    PlaySound(Speaker::PotionSE, 0.8f);
}
void SEPlayer::PlayOpenInventory() {
    PlaySound(Speaker::openInventorySE, 1.0f);
}
void SEPlayer::PlayOnCraftButton() {
    PlaySound(Speaker::pickStoneSE, 0.4f);
}
// Shares its sound with PlayMinusAmount, so a new file behind NumMinus changes both.
void SEPlayer::PlaySelectFieldObject() {
    PlaySound(Speaker::NumMinus, 1.0f);
}
void SEPlayer::PlayEquipWeapon() {
    PlaySound(Speaker::equipWeaponSE, 1.0f);
}

}  // namespace Quarn::Sound
