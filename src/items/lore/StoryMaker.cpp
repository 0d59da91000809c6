#include "items/lore/StoryMaker.h"

#include <array>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/random/RandomFunctions.h"
#include "items/lore/DataSets.h"
#include "platform/core/Paths.h"

namespace {

// The tags, in the order in which one pass fills them. A word may bring a tag of its own: a later tag is filled in the
// same pass ("{direction}" after "{place}"), an earlier one in the next ("{creature}" inside a move).
using TagList = std::vector<std::string> WeaponLoreDataSet::*;
constexpr std::array<std::pair<std::string_view, TagList>, 12> kTags{{
    {"{creature}", &WeaponLoreDataSet::creature},
    {"{place}", &WeaponLoreDataSet::place},
    {"{direction}", &WeaponLoreDataSet::direction},
    {"{role}", &WeaponLoreDataSet::role},
    {"{name}", &WeaponLoreDataSet::name},
    {"{work}", &WeaponLoreDataSet::work},
    {"{object}", &WeaponLoreDataSet::objectName},
    {"{human-status}", &WeaponLoreDataSet::humanStatus},
    {"{when}", &WeaponLoreDataSet::when},
    {"{move}", &WeaponLoreDataSet::move},
    {"{great_concept}", &WeaponLoreDataSet::great_concept},
    {"{something_power}", &WeaponLoreDataSet::something_power},
}};

// Read once for the content the game runs on, and again only when that changes.
const WeaponLoreDataSet& Lore() {
    static std::filesystem::path loadedFrom;
    static std::unique_ptr<WeaponLoreDataSet> lore;
    if (!lore || loadedFrom != Engine::Paths::ContentRoot()) {
        lore = std::make_unique<WeaponLoreDataSet>(WeaponLoreDataSet::Load(StoryMaker::LoreResource));
        loadedFrom = Engine::Paths::ContentRoot();
    }
    return *lore;
}

}  // namespace

StoryMaker::StoryMaker(std::optional<std::int32_t> seed) : rnd(seed ? *seed : Utility::TimeAndFrameSeed()) {}

std::string StoryMaker::MakeStory(std::string_view lang) {
    if (lang != "Japanese") return {};
    std::string opening = RandomStringArrChoice(Lore().baseStoryA);
    std::string closing = RandomStringArrChoice(Lore().baseStoryB);
    return ReplaceRandomWords(opening + "\n" + closing);
}

std::string StoryMaker::RandomStringArrChoice(const std::vector<std::string>& sa) {
    return sa[static_cast<std::size_t>(rnd.Range(0, static_cast<int>(sa.size())))];
}

std::string StoryMaker::ReplaceRandomWords(std::string story) {
    // Every word list holds words without tags, so each pass has a fair chance of being the last.
    for (;;) {
        std::string before = story;
        for (const auto& [tag, list] : kTags) story = ReplaceWord(std::move(story), tag);
        if (story == before) return story;
    }
}

std::string StoryMaker::ReplaceWord(std::string story, std::string_view tag) {
    if (story.find(tag) == std::string::npos) return story;
    const auto* entry = kTags.data();
    for (const auto& t : kTags)
        if (t.first == tag) entry = &t;
    std::string word = RandomStringArrChoice(Lore().*(entry->second));
    for (std::size_t at = story.find(tag); at != std::string::npos; at = story.find(tag, at + word.size()))
        story.replace(at, tag.size(), word);
    return story;
}
