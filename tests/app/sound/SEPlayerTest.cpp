/*
 * Checks which clip and which volume each SEPlayer call sends to a speaker. Two recording speakers
 * stand in the world: one is registered with Locator and serves the calls without a speaker
 * argument, the other is passed in by hand. Each test compares the recorded list of one and, where
 * it matters, expects the other to stay empty, so a sound sent to the wrong speaker shows up.
 * SEPlayer::VolumeCorrect is a static shared by the tests, so the fixture puts it back to 1 before
 * each of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/Speaker.h"
#include "items/Item.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

using Quarn::Sound::SEPlayer;

namespace {

// One recorded sound. Volumes are compared with exact equality, which works because the expected
// values are the same float literals or their exact doubles.
struct Played {
    std::string path;
    float volume;
    bool operator==(const Played&) const = default;
};
// Found by gtest through argument lookup, so a failed match prints the path and volume instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Played& p) {
    return out << p.path << " at " << p.volume;
}

// A speaker of the scene that only remembers what it was asked to play.
struct ListeningSpeaker : Engine::Component, ISpeaker {
    std::vector<Played> played;
    // Rarities asked for through PlayGetItem, kept apart from the sounds so that a jingle does not
    // disturb a list in played.
    std::vector<int> jingles;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int rarity) override { jingles.push_back(rarity); }
    void PlayChestOpenSound(float) override {}
    // The path is copied into a string because a view need not outlive the call.
    void PlaySound(std::string_view path, float volume) override { played.push_back({std::string(path), volume}); }
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    void PlayBGM(std::string_view, bool, bool, float) override {}
    void PlayBGM(std::string_view, std::uint64_t, float) override {}
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return &Owner(); }
    void PlayItemFilterSE() override {}
};

class SEPlayerTest : public testing::Test {
  protected:
    void SetUp() override {
        // World and Locator are emptied before the new speakers are made, so no speaker of an
        // earlier test can answer a call.
        Engine::World::Get().Reset();
        Locator::Reset();
        SEPlayer::VolumeCorrect = 1.0f;
        registry_ = &Engine::Object::Create("Speaker").AddComponent<ListeningSpeaker>();
        given_ = &Engine::Object::Create("Given").AddComponent<ListeningSpeaker>();
        Locator::ProvideSpeaker(registry_);
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    ListeningSpeaker* registry_ = nullptr;
    ListeningSpeaker* given_ = nullptr;
};

}  // namespace

TEST_F(SEPlayerTest, EventSoundsOnTheRegistrysSpeakerGoThroughTheVolumeFactor) {
    // The expected volume at factor 1 and at factor 2. The product is capped at 1: the potion goes
    // from 0.8 to 1.0 instead of 1.6, while cancel goes from 0.4 to 0.8.
    struct Case {
        void (*play)();
        const char* path;
        float atOne;
        float atTwo;
    };
    // PlayGuard and PlayOpenInventory also have a form that takes a speaker; the plain function
    // pointer type in Case picks the one without arguments.
    const Case cases[] = {
        {SEPlayer::PlayPotion, Speaker::PotionSE, 0.8f, 1.0f},
        {SEPlayer::PlayCancel, Speaker::ngSE2, 0.4f, 0.8f},
        {SEPlayer::PlayCannotSound, Speaker::ngSE1, 0.4f, 0.8f},
        {SEPlayer::PlayCelebration, Speaker::CelebrationSE, 0.4f, 0.8f},
        {SEPlayer::PlayPutMagickItem, Speaker::MagickItemSE1, 1.0f, 1.0f},
        {SEPlayer::PlayUseMagickItem, Speaker::MagickItemSE1, 1.0f, 1.0f},
        {SEPlayer::PlayGuard, Speaker::GuardSE, 1.0f, 1.0f},
        {SEPlayer::PlaySelect, Speaker::itemFilterSE, 1.0f, 1.0f},
        {SEPlayer::PlaySelect2, Speaker::OpenConfig, 0.4f, 0.8f},
        {SEPlayer::PlayRegister, Speaker::registerSE, 0.4f, 0.8f},
        {SEPlayer::PlaySelectSkillClass, Speaker::SkillUIClassChangeSE, 1.0f, 1.0f},
        {SEPlayer::PlayOpenInventory, Speaker::openInventorySE, 1.0f, 1.0f},
        {SEPlayer::PlayOnCraftButton, Speaker::pickStoneSE, 0.4f, 0.8f},
        {SEPlayer::PlaySelectFieldObject, Speaker::NumMinus, 1.0f, 1.0f},
        {SEPlayer::PlayEquipWeapon, Speaker::equipWeaponSE, 1.0f, 1.0f},
    };
    for (float factor : {1.0f, 2.0f}) {
        SEPlayer::VolumeCorrect = factor;
        for (const Case& c : cases) {
            // Emptied for every row, so the match below demands exactly one sound from each call.
            registry_->played.clear();
            c.play();
            EXPECT_THAT(registry_->played, testing::ElementsAre(Played{c.path, factor == 1.0f ? c.atOne : c.atTwo}))
                << "factor " << factor;
        }
    }
    EXPECT_TRUE(given_->played.empty());
}

// Only the skill button can prove the point here: at factor 2 its 0.5 would become 1.0, while the
// sounds at 1.0 would be capped to the same value anyway.
TEST_F(SEPlayerTest, SoundsOnAGivenSpeakerKeepTheirVolumes) {
    SEPlayer::VolumeCorrect = 2.0f;
    SEPlayer::PlayCutTree(*given_);
    SEPlayer::PlayPlusAmount(*given_);
    SEPlayer::PlayMinusAmount(*given_);
    SEPlayer::PlayItemSelect(*given_);
    SEPlayer::PlayItemDeselect(*given_);
    SEPlayer::PlayOpenInventory(*given_);
    SEPlayer::PlayGuard(*given_);
    SEPlayer::PlaySkillButton(*given_);
    EXPECT_THAT(given_->played,
                testing::ElementsAre(Played{Speaker::cutTreeSE, 1.0f}, Played{Speaker::NumPlus, 1.0f},
                                     Played{Speaker::NumMinus, 1.0f}, Played{Speaker::ItemSelect, 1.0f},
                                     Played{Speaker::ItemDeselect, 1.0f}, Played{Speaker::openInventorySE, 1.0f},
                                     Played{Speaker::GuardSE, 1.0f}, Played{Speaker::SkillMenuSE, 0.5f}));
    EXPECT_TRUE(registry_->played.empty());
    // 0.3 times 2 is 0.6; 0.6 times 2 would be 1.2 and is cut to 1.
    EXPECT_FLOAT_EQ(SEPlayer::CalcVolume(0.3f), 0.6f);
    EXPECT_FLOAT_EQ(SEPlayer::CalcVolume(0.6f), 1.0f);
}

TEST_F(SEPlayerTest, ItemDetailsSoundByTheItemsType) {
    struct Case {
        const char* type;
        Played sound;
    };
    SEPlayer::VolumeCorrect = 2.0f;  // the detail sound plays at its own volume
    // The potion sound depends on particular type names, not on the ending: revive_potion gets the
    // general sound, as weapon and the empty type do.
    for (const Case& c :
         {Case{"magick_map", {Speaker::pageSE, 0.4f}}, Case{"weapon", {Speaker::itemFilterSE, 1.0f}},
          Case{"", {Speaker::itemFilterSE, 1.0f}}, Case{"hp_potion", {Speaker::PotionSE, 0.4f}},
          Case{"amnesia_potion", {Speaker::PotionSE, 0.4f}}, Case{"perception_potion", {Speaker::PotionSE, 0.4f}},
          Case{"training_potion", {Speaker::PotionSE, 0.4f}}, Case{"potion", {Speaker::PotionSE, 0.4f}},
          Case{"revive_potion", {Speaker::itemFilterSE, 1.0f}}}) {
        registry_->played.clear();
        Quarn::Item::Item::ItemInfo info;
        info.type = c.type;
        SEPlayer::PlayItemDetial(info);
        EXPECT_THAT(registry_->played, testing::ElementsAre(c.sound)) << c.type;
    }
    Quarn::Item::Item::ItemInfo unknown;
    // Type names are case-sensitive, and one that is not known raises an exception instead of
    // falling back to the general sound.
    unknown.type = "Weapon";
    EXPECT_ANY_THROW(SEPlayer::SelectSoundByItemType(unknown));

    SEPlayer::PlayRare3Sound();
    EXPECT_THAT(registry_->jingles, testing::ElementsAre(3));
}
