/*
 * Tests the Speaker component against the built content: its clip keys, how its instance is found,
 * music switching, mute, delays and the item jingles. Most tests obtain the speaker through
 * TheSpeaker, drive it, and read back the clip and volume it reports, the state of its MusicPlayer
 * and the number of voices the audio device has started. To learn which clip a call chose, some
 * tests give a field a path that has no file and look for that name in missing_, which the fixture
 * fills from the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/SoundTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"

namespace {

// A key with its C++ name, so that a failure names the constant and not just its path.
struct Key {
    const char* name;
    const char* path;
};

// Written out by hand, because C++ cannot list the constants of a class by itself. A new music key
// needs a row here and a higher count in the test below.
const Key kMusicKeys[] = {
    {"pathBattleBGM1", Speaker::pathBattleBGM1},
    {"pathBattleBGM2", Speaker::pathBattleBGM2},
    {"pathBossBattleBGM1", Speaker::pathBossBattleBGM1},
    {"pathBossBattleBGM2", Speaker::pathBossBattleBGM2},
    {"pathBossBattleBGM3", Speaker::pathBossBattleBGM3},
    {"pathReDisasterBGM1", Speaker::pathReDisasterBGM1},
    {"pathDungeonDeepWood2", Speaker::pathDungeonDeepWood2},
    {"pathDungeonCave", Speaker::pathDungeonCave},
    {"pathDungeonSnow", Speaker::pathDungeonSnow},
    {"pathDungeonBGM1", Speaker::pathDungeonBGM1},
    {"pathFieldeBGM1", Speaker::pathFieldeBGM1},
    {"pathFarmSpringBGM", Speaker::pathFarmSpringBGM},
    {"pathFarmSummerBGM", Speaker::pathFarmSummerBGM},
    {"pathFarmFallBGM", Speaker::pathFarmFallBGM},
    {"pathFarmWinterBGM", Speaker::pathFarmWinterBGM},
    {"pathMountainBGM1", Speaker::pathMountainBGM1},
    {"pathAncientRuinBGM1", Speaker::pathAncientRuinBGM1},
    {"pathSwampBGM1", Speaker::pathSwampBGM1},
    {"pathSnowFieldBGM", Speaker::pathSnowFieldBGM},
    {"pathTownBGM1", Speaker::pathTownBGM1},
    {"pathHometownBGM1", Speaker::pathHometownBGM1},
    {"pathSleepBGM1", Speaker::pathSleepBGM1},
    {"pathGameOverBGM1", Speaker::pathGameOverBGM1},
    {"pathFanfareBGM1", Speaker::pathFanfareBGM1},
    {"pathFanfareBGM2", Speaker::pathFanfareBGM2},
    {"pathXmasBGM", Speaker::pathXmasBGM},
};
// The same for effects. The jingles and the chest sound are absent, since they are fields of the
// speaker and not constants; the test adds them itself.
const Key kEffectKeys[] = {
    {"encountSE", Speaker::encountSE},
    {"warpSE", Speaker::warpSE},
    {"gasSE", Speaker::gasSE},
    {"statusUPSE2", Speaker::statusUPSE2},
    {"successUnlockSE", Speaker::successUnlockSE},
    {"failUnlockSE", Speaker::failUnlockSE},
    {"runAwaySE", Speaker::runAwaySE},
    {"walkSE", Speaker::walkSE},
    {"damageSE1", Speaker::damageSE1},
    {"damageSE2", Speaker::damageSE2},
    {"openInventorySE", Speaker::openInventorySE},
    {"equipWeaponSE", Speaker::equipWeaponSE},
    {"itemFilterSE", Speaker::itemFilterSE},
    {"ngSE1", Speaker::ngSE1},
    {"ngSE2", Speaker::ngSE2},
    {"decisionSE2", Speaker::decisionSE2},
    {"useSeedSE", Speaker::useSeedSE},
    {"blowSE", Speaker::blowSE},
    {"slashSE", Speaker::slashSE},
    {"thrustSE", Speaker::thrustSE},
    {"fireSE", Speaker::fireSE},
    {"fireSE2", Speaker::fireSE2},
    {"fireSE3", Speaker::fireSE3},
    {"waterSE", Speaker::waterSE},
    {"windSE", Speaker::windSE},
    {"electroSE", Speaker::electroSE},
    {"lightSE", Speaker::lightSE},
    {"darkSE", Speaker::darkSE},
    {"healSE", Speaker::healSE},
    {"cureSE", Speaker::cureSE},
    {"levelUpSE", Speaker::levelUpSE},
    {"notifySE", Speaker::notifySE},
    {"throwAwaySE", Speaker::throwAwaySE},
    {"pickUpSE", Speaker::pickUpSE},
    {"statusUPSE", Speaker::statusUPSE},
    {"matureSE", Speaker::matureSE},
    {"pageSE", Speaker::pageSE},
    {"impactSE", Speaker::impactSE},
    {"unlockMagickSE", Speaker::unlockMagickSE},
    {"cutTreeSE", Speaker::cutTreeSE},
    {"pickStoneSE", Speaker::pickStoneSE},
    {"skillPointGetSE", Speaker::skillPointGetSE},
    {"learnSkillSE", Speaker::learnSkillSE},
    {"magickDrainSE", Speaker::magickDrainSE},
    {"registerSE", Speaker::registerSE},
    {"magicShieldSE", Speaker::magicShieldSE},
    {"WolfHowlSE", Speaker::WolfHowlSE},
    {"magicStatusUPSE", Speaker::magicStatusUPSE},
    {"manaResolveSE", Speaker::manaResolveSE},
    {"manaCombineSE", Speaker::manaCombineSE},
    {"StoneOnWaterSE", Speaker::StoneOnWaterSE},
    {"EnemyNoticeSE", Speaker::EnemyNoticeSE},
    {"HeartbeatSE", Speaker::HeartbeatSE},
    {"ArtifactSE", Speaker::ArtifactSE},
    {"ArtifactCubeSE", Speaker::ArtifactCubeSE},
    {"InsertUpgraderSE", Speaker::InsertUpgraderSE},
    {"MagickWindSE", Speaker::MagickWindSE},
    {"MagickIceSE", Speaker::MagickIceSE},
    {"GameStartSE", Speaker::GameStartSE},
    {"clickSE1", Speaker::clickSE1},
    {"OpenConfig", Speaker::OpenConfig},
    {"ItemSelect", Speaker::ItemSelect},
    {"ItemDeselect", Speaker::ItemDeselect},
    {"NumPlus", Speaker::NumPlus},
    {"NumMinus", Speaker::NumMinus},
    {"RareChestOpen", Speaker::RareChestOpen},
    {"IceBarrelSE", Speaker::IceBarrelSE},
    {"PutObjectSE", Speaker::PutObjectSE},
    {"MagickItemSE1", Speaker::MagickItemSE1},
    {"SkillUIClassChangeSE", Speaker::SkillUIClassChangeSE},
    {"GuardSE", Speaker::GuardSE},
    {"SkillMenuSE", Speaker::SkillMenuSE},
    {"PotionSE", Speaker::PotionSE},
    {"CelebrationSE", Speaker::CelebrationSE},
};

// Names without extension of the files directly in the folder; subfolders are not searched. A
// folder that does not exist makes directory_iterator throw, which fails the test.
std::set<std::string> FilesIn(const std::filesystem::path& folder, const std::string& extension) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension) names.insert(entry.path().stem().string());
    return names;
}

using SpeakerTest = SoundTest;

}  // namespace

// Every key and every clip of the template names its own file of the built content, and together they name every
// tune and every effect the content has.
TEST_F(SpeakerTest, KeysNameEveryFileOfTheContentOnce) {
    // These counts catch a row dropped from or added to a table by accident; they must change
    // together with the tables.
    ASSERT_EQ(std::size(kMusicKeys), 26u);
    ASSERT_EQ(std::size(kEffectKeys), 74u);
    Speaker& speaker = TheSpeaker();
    // Keyed by path, so a second key for the same file makes emplace return false in the loops
    // below. The maps start with the clips the template sets, which must not be shared with a
    // constant either.
    std::map<std::string, std::string> tunes{{speaker.defaultBGM, "defaultBGM"}};
    std::map<std::string, std::string> effects{{speaker.getRare3, "getRare3"},
                                               {speaker.getRare4, "getRare4"},
                                               {speaker.getRare5, "getRare5"},
                                               {speaker.chestOpen, "chestOpen"}};
    for (const Key& key : kMusicKeys) EXPECT_TRUE(tunes.emplace(key.path, key.name).second) << key.name;
    for (const Key& key : kEffectKeys) EXPECT_TRUE(effects.emplace(key.path, key.name).second) << key.name;

    std::set<std::string> tuneNames, effectNames;
    for (const auto& [path, name] : tunes) {
        // Asserted before the cut, as substr removes a fixed four characters: "BGM/title" becomes
        // "title".
        ASSERT_TRUE(path.starts_with("BGM/")) << name;
        tuneNames.insert(path.substr(4));
    }
    for (const auto& [path, name] : effects) {
        // The prefix has ten characters, hence substr(10) below.
        ASSERT_TRUE(path.starts_with("Sounds/SE/")) << name;
        effectNames.insert(path.substr(10));
    }
    // Equality of the sets works both ways: a key without a file fails, and so does a file without
    // a key.
    EXPECT_EQ(tuneNames, FilesIn(BuiltContent() / "BGM", ".tune"));
    EXPECT_EQ(effectNames, FilesIn(BuiltContent() / "Sounds" / "SE", ".wav"));
}

TEST_F(SpeakerTest, InstanceIsTheScenesSpeakerOrOneFromItsTemplateOrATestsStandIn) {
    // A speaker already in the world is used as it is, and no second one is made from the
    // template.
    auto& own = Engine::Object::Create("OwnSpeaker").AddComponent<Speaker>();
    // Instance returns the interface, so the component is converted to it first; both sides then
    // point at the same base object.
    EXPECT_EQ(&Speaker::Instance(), static_cast<ISpeaker*>(&own));
    // Has to be gone at once, or the next Instance call would find it again instead of making one
    // from the template.
    Engine::Object::DestroyImmediate(own.Owner());

    ISpeaker& made = Speaker::Instance();
    ASSERT_NE(made.MySceneObject(), nullptr);
    EXPECT_EQ(made.MySceneObject()->Name(), "Speaker");
    EXPECT_TRUE(Engine::Templates::Has(Speaker::TemplatePath));
    EXPECT_NE(made.MySceneObject()->GetComponent<Engine::AudioSource>(), nullptr);
    EXPECT_NE(made.MySceneObject()->GetComponent<Engine::MusicPlayer>(), nullptr);
    EXPECT_EQ(&Locator::GetSpeaker(), &made) << "the speaker registers itself when it wakes";

    // A stand-in without a scene object serves both until it is replaced.
    struct Silent : ISpeaker {
        void SetMute(std::optional<bool>, bool) override {}
        void PlayGetItem(int) override {}
        void PlayChestOpenSound(float) override {}
        void PlaySound(std::string_view, float) override {}
        void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
        void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
        void PlayBGM(std::string_view, bool, bool, float) override {}
        void PlayBGM(std::string_view, std::uint64_t, float) override {}
        void PlayPreBGM(float) override {}
        void StopBGM() override {}
        void PlayDefaultBGM(std::optional<float>) override {}
        Engine::Object* MySceneObject() override { return nullptr; }
        void PlayItemFilterSE() override {}
    } silent;
    Speaker::SetTestInstance(&silent);
    Engine::Object::DestroyImmediate(*made.MySceneObject());
    EXPECT_EQ(&Speaker::Instance(), &silent);
    EXPECT_EQ(&Locator::GetSpeaker(), &silent);
    // silent lives on the stack of this test, so the pointer to it has to be cleared before the
    // test returns.
    Speaker::SetTestInstance(nullptr);
}

TEST_F(SpeakerTest, MusicVolumeFollowsTheTune) {
    struct Case {
        const char* path;
        float base;
        float volume;
    };
    Speaker& speaker = TheSpeaker();
    for (const Case& c : {Case{Speaker::pathFarmSpringBGM, 0.05f, 0.15f}, Case{Speaker::pathSleepBGM1, 0.05f, 0.2f},
                          Case{Speaker::pathGameOverBGM1, 0.05f, 0.2f}, Case{Speaker::pathFarmSummerBGM, 0.05f, 0.05f},
                          Case{Speaker::pathBossBattleBGM3, 0.09f, 0.09f}}) {
        // The same-tune check is on, but neighbouring rows name different tunes, so each call does
        // switch.
        speaker.PlayBGM(c.path, true, true, c.base);
        EXPECT_EQ(speaker.BGMClip(), c.path);
        EXPECT_FLOAT_EQ(speaker.BGMVolume(), c.volume) << c.path;
    }
    // Without a tune there is nothing to raise, and the default of 0.05 comes back.
    EXPECT_FLOAT_EQ(Speaker::GetCorrectedVolume(std::nullopt), 0.05f);
    EXPECT_FLOAT_EQ(Speaker::GetCorrectedVolume(Speaker::pathSleepBGM1, -0.5f), 0.0f) << "never below 0";
}

TEST_F(SpeakerTest, MuteSilencesBothSourcesWhileEverythingGoesOn) {
    // The data folder starts empty, and OnMute stores its choice as a flag, so the flag table has
    // to exist first.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    Speaker& speaker = TheSpeaker();
    auto* music = speaker.Owner().GetComponent<Engine::MusicPlayer>();
    // The volumes before muting, 0.4 for effects and 0.05 for music, are the ones that must return
    // at the end.
    EXPECT_FLOAT_EQ(speaker.SEVolume(), 0.4f);
    EXPECT_FLOAT_EQ(speaker.BGMVolume(), 0.05f);
    speaker.PlayBGM(Speaker::pathTownBGM1);
    ASSERT_TRUE(music->IsPlaying());

    GameConfig::OnMute(true);
    EXPECT_EQ(Flag::GetValue("Mute"), 1);
    EXPECT_FLOAT_EQ(speaker.SEVolume(), 0.0f);
    EXPECT_FLOAT_EQ(speaker.BGMVolume(), 0.0f);
    // Mute lowers the volume and does not stop the tune, so music comes back in the middle of the
    // tune and not from its start.
    EXPECT_TRUE(music->IsPlaying());
    // The device counts voices over its whole run, so the test compares with a value taken just
    // before.
    auto started = Engine::AudioDevice::VoicesStarted();
    speaker.PlaySound(Speaker::ngSE1);
    EXPECT_EQ(Engine::AudioDevice::VoicesStarted(), started + 1) << "effects still play, unheard";

    // While muted the music is neither switched nor turned up.
    speaker.PlayBGM(Speaker::pathFarmSpringBGM);
    // The 0.3 would be audible if it reached the source; the volume has to stay at 0.
    speaker.PlayDefaultBGM(0.3f);
    EXPECT_EQ(speaker.BGMClip(), Speaker::pathTownBGM1);
    EXPECT_FLOAT_EQ(speaker.BGMVolume(), 0.0f);

    GameConfig::OnMute(false);
    EXPECT_FLOAT_EQ(speaker.SEVolume(), 0.4f);
    EXPECT_FLOAT_EQ(speaker.BGMVolume(), 0.05f);
    // The tunes asked for while muted were dropped and not queued, so the town tune is still the
    // one on the source.
    EXPECT_EQ(speaker.BGMClip(), Speaker::pathTownBGM1);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SpeakerTest, MuteWithoutAValueTakesTheStoredSettingOrFails) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    Flag::UpdateOrInsertValue(GameConfig::MuteName, 1);
    // SetUp put false here. It has to be empty before the speaker is made, so that the value seen
    // afterwards comes from the stored flag.
    GameConfig::Mute.reset();
    Speaker& speaker = TheSpeaker();  // loads the settings as it wakes
    EXPECT_EQ(GameConfig::Mute, true);
    EXPECT_FLOAT_EQ(speaker.SEVolume(), 0.0f);

    GameConfig::Mute.reset();
    // No value counts as not muted when asked, yet SetMute refuses to work from an empty value
    // unless it is told to load the setting first.
    EXPECT_FALSE(Speaker::IsMute());
    EXPECT_THROW(speaker.SetMute(std::nullopt), std::logic_error);
    Flag::UpdateValue(GameConfig::MuteName, 0);
    // The second argument makes it read the stored flag, which is now 0, so the effects return to
    // 0.4.
    speaker.SetMute(std::nullopt, true);
    EXPECT_FLOAT_EQ(speaker.SEVolume(), 0.4f);
}

TEST_F(SpeakerTest, TheTuneOnTheSourceIsLeftAloneWhenAskedForAgain) {
    // ContextBGM picks the tune by the scene, so the scene has to be loaded before Play; the house
    // gives the hometown tune.
    LoadScene(std::string(G::HouseSceneName));
    ContextBGM::Play();
    Speaker& speaker = TheSpeaker();
    auto* music = speaker.Owner().GetComponent<Engine::MusicPlayer>();
    EXPECT_EQ(speaker.BGMClip(), Speaker::pathHometownBGM1);
    ASSERT_TRUE(music->IsPlaying());
    ContextBGM::Play();
    EXPECT_TRUE(music->IsPlaying());

    // The request does not touch the source at all: stopped, it stays so.
    speaker.StopBGM();
    ContextBGM::Play();
    // StopBGM halts playback but leaves the clip on the source. The same-tune check therefore
    // still sees the hometown tune and returns early; only a call with the third argument false
    // restarts it.
    EXPECT_FALSE(music->IsPlaying());
    // Without the same-tune check the tune starts again.
    speaker.PlayBGM(Speaker::pathHometownBGM1, true, false);
    EXPECT_TRUE(music->IsPlaying());
}

// The new tune has to be found before the source is touched. If the old one were stopped or its
// name replaced first, a missing file would leave silence or a wrong clip name.
TEST_F(SpeakerTest, MissingTuneLeavesTheMusicAsItWas) {
    Speaker& speaker = TheSpeaker();
    auto* music = speaker.Owner().GetComponent<Engine::MusicPlayer>();
    speaker.PlayDefaultBGM();
    EXPECT_EQ(speaker.BGMClip(), "BGM/title");
    speaker.PlayBGM("BGM/no_such_tune");
    // The missing tune is reported once, by the path that was asked for.
    EXPECT_THAT(missing_, testing::ElementsAre("BGM/no_such_tune"));
    EXPECT_EQ(speaker.BGMClip(), "BGM/title");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->CurrentTrack(), "BGM/title");
}

TEST_F(SpeakerTest, AnEmptyTuneNameMeansNoMusic) {
    Speaker& speaker = TheSpeaker();
    auto* music = speaker.Owner().GetComponent<Engine::MusicPlayer>();
    // Covers both forms of PlayBGM, the immediate and the delayed one. In the second round the
    // default tune has to start again, which works because the first round left an empty clip
    // name.
    for (bool delayed : {false, true}) {
        speaker.PlayDefaultBGM();
        ASSERT_TRUE(music->IsPlaying());
        // The delay must be written as std::uint64_t. A plain 2 is an int, which converts equally
        // well to the bool of the other overload, and the call would be ambiguous.
        if (delayed)
            speaker.PlayBGM("", std::uint64_t{2});
        else
            speaker.PlayBGM("");
        EXPECT_FALSE(music->IsPlaying()) << "delayed " << delayed;
        EXPECT_EQ(speaker.BGMClip(), "") << "delayed " << delayed;
    }
    // An empty name is a request for silence and must not be logged as a missing tune.
    EXPECT_THAT(missing_, testing::IsEmpty());
    // Once silent, the tune that played before is asked for like any other and starts again.
    speaker.PlayBGM("BGM/title");
    // Had the empty request kept the old clip name, the same-tune check would have swallowed this
    // call.
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SpeakerTest, MusicPlaysOnceOrAfterADelay) {
    Speaker& speaker = TheSpeaker();
    auto* music = speaker.Owner().GetComponent<Engine::MusicPlayer>();
    // The second argument turns looping off; the tune still starts at once.
    speaker.PlayBGM(Speaker::pathFanfareBGM1, false);
    EXPECT_EQ(speaker.BGMClip(), Speaker::pathFanfareBGM1);
    EXPECT_TRUE(music->IsPlaying());

    // The delayed tune is on the source at once and starts 2 s later.
    speaker.PlayBGM(Speaker::pathHometownBGM1, std::uint64_t{2});
    EXPECT_EQ(speaker.BGMClip(), Speaker::pathHometownBGM1);
    // The previous tune stops when the delay begins, so the wait itself is silent.
    EXPECT_FALSE(music->IsPlaying());
    // 45 frames of 1/30 s are 1.5 s, still short of the 2 s. The 30 frames after them bring it to
    // 2.5 s, past the start. The margin of half a second on each side keeps rounding out of the
    // result.
    for (int i = 0; i < 45; ++i) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_FALSE(music->IsPlaying());
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->CurrentTrack(), Speaker::pathHometownBGM1);

    // A switch while one waits replaces it.
    speaker.PlayBGM(Speaker::pathTownBGM1, std::uint64_t{1});
    speaker.PlayBGM(Speaker::pathSwampBGM1);
    // 60 frames are 2 s, well past the 1 s at which the waiting town tune would have started. Had
    // the switch not cancelled it, it would replace the swamp tune here.
    for (int i = 0; i < 60; ++i) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_EQ(music->CurrentTrack(), Speaker::pathSwampBGM1);
    EXPECT_EQ(speaker.BGMClip(), Speaker::pathSwampBGM1);
    // Every switch lets the previous tune go, so there is nothing to go back to.
    speaker.PlayPreBGM();
    EXPECT_EQ(music->CurrentTrack(), Speaker::pathSwampBGM1);
}

TEST_F(SpeakerTest, GetItemJingleByRarity) {
    Speaker& speaker = TheSpeaker();
    // No files exist under these names, so the log reports whichever field PlayGetItem read, and
    // missing_ shows the choice without listening to any sound.
    speaker.getRare3 = "Test/rare3";
    speaker.getRare4 = "Test/rare4";
    speaker.getRare5 = "Test/rare5";
    // -1, 0 and 3 share the lowest jingle; 4 and 5 have their own.
    for (auto [rarity, clip] : {std::pair{-1, "Test/rare3"}, std::pair{0, "Test/rare3"}, std::pair{3, "Test/rare3"},
                                std::pair{4, "Test/rare4"}, std::pair{5, "Test/rare5"}}) {
        missing_.clear();
        speaker.PlayGetItem(rarity);
        EXPECT_THAT(missing_, testing::ElementsAre(clip)) << rarity;
    }
    missing_.clear();
    auto started = Engine::AudioDevice::VoicesStarted();
    // 100 is accepted as a special value apart from the range. Its clip is not one of the replaced
    // fields, so it is found and a voice starts.
    speaker.PlayGetItem(100);
    EXPECT_TRUE(missing_.empty());
    EXPECT_EQ(Engine::AudioDevice::VoicesStarted(), started + 1) << "the artifact jingle of the content";
    // The values right beside the accepted ones, 6, 99 and 101, show that neither the range nor
    // the special value is matched loosely.
    for (int rarity : {6, 99, 101, 1000}) {
        try {
            speaker.PlayGetItem(rarity);
            // Reached only when nothing was thrown. An exception of another type is not caught and
            // fails the test as well.
            ADD_FAILURE() << rarity;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "unexpected rarity: " + std::to_string(rarity));
        }
    }
    // The rejected values must not have started a voice before they threw.
    EXPECT_EQ(Engine::AudioDevice::VoicesStarted(), started + 1);
}

TEST_F(SpeakerTest, EffectsPlayOnceOnTheEffectSource) {
    Speaker& speaker = TheSpeaker();
    // An empty path and a null clip are both ignored: no voice is playing after them, and no name
    // is reported missing.
    speaker.PlaySound("");
    speaker.PlaySound(std::shared_ptr<Engine::AudioClip>());
    auto started = Engine::AudioDevice::VoicesStarted();
    EXPECT_EQ(Engine::AudioDevice::PlayingVoices(), 0);
    speaker.PlaySound(Speaker::healSE);
    speaker.PlaySound(Engine::AudioClips::Load(Speaker::cureSE), 1.0f);
    speaker.PlayItemFilterSE();
    // A value of 0 does not skip the sound; it still counts as the fourth voice.
    speaker.PlayChestOpenSound(0.0f);
    EXPECT_EQ(Engine::AudioDevice::VoicesStarted(), started + 4);
    EXPECT_TRUE(missing_.empty());
    // The field is read at the time of the call, so a change after the speaker woke takes effect.
    speaker.chestOpen = "Test/chest";
    speaker.PlayChestOpenSound();
    EXPECT_THAT(missing_, testing::ElementsAre("Test/chest"));
}
