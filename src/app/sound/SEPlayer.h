#pragma once

#include <string>
#include <string_view>

class ISpeaker;

namespace Quarn::Sound {

// The sounds of the interface and of game events by what happened (a cancel, a refusal, an item chosen), so that
// callers never pick files or volumes themselves. Operations that take a speaker play on it at their fixed volume;
// the others play on the registry's speaker, through the volume factor.
class SEPlayer {
  public:
    struct SEInfo {
        std::string path;
        float volume = 0.4f;
    };

    // Applied to the volumes of the sounds that go through PlaySound.
    static inline float VolumeCorrect = 1.0f;

    static void PlaySound(std::string_view path, float volume = 0.4f);
    // The corrected volume, never above 1.
    static float CalcVolume(float originVolume);

    // The sound of an item's details by its type (of a Quarn::Item::Item::ItemInfo). A type text that names no
    // item type is an error.
    template <class TItemInfo>
    static SEInfo SelectSoundByItemType(const TItemInfo& itemInfo) {
        return SelectSoundByItemTypeName(itemInfo.type);
    }
    static SEInfo SelectSoundByItemTypeName(std::string_view type);
    template <class TItemInfo>
    static void PlayItemDetial(const TItemInfo& itemInfo) {
        PlaySEInfo(SelectSoundByItemType(itemInfo));
    }
    static void PlayRare3Sound();

    static void PlayCutTree(ISpeaker& speaker);
    static void PlayPlusAmount(ISpeaker& speaker);
    static void PlayMinusAmount(ISpeaker& speaker);
    static void PlayItemSelect(ISpeaker& speaker);
    static void PlayItemDeselect(ISpeaker& speaker);
    static void PlayOpenInventory(ISpeaker& speaker);
    static void PlayGuard(ISpeaker& speaker);
    static void PlaySkillButton(ISpeaker& speaker);

    static void PlayPutMagickItem();
    static void PlayUseMagickItem();
    static void PlayGuard();
    static void PlayCancel();
    static void PlayCelebration();
    static void PlayCannotSound();
    static void PlaySelect();
    static void PlaySelect2();
    static void PlayRegister();
    static void PlaySelectSkillClass();
    static void PlayPotion();
    static void PlayOpenInventory();
    static void PlayOnCraftButton();
    static void PlaySelectFieldObject();
    static void PlayEquipWeapon();

  private:
    // On the registry's speaker at the record's own volume.
    static void PlaySEInfo(const SEInfo& info);
};

}  // namespace Quarn::Sound
