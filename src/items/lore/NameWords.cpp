/*
 * Draws the words of an item name from the shared generator and joins them into the shown text.
 * Draw fills the rank, the extra words and the element; the caller adds its kind word through
 * Join. The number of draws depends on rarity and attribute, so a pick added, dropped or moved
 * shifts what a seed yields afterwards.
 */
#include "items/lore/NameWords.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "platform/core/Random.h"

// Range leaves out its upper bound, so three words give an index from 0 to 2. An empty list throws
// before anything is drawn.
std::string NameWords::RandomWord(const std::vector<std::string>& texts) {
    if (texts.empty()) throw std::out_of_range("a word list is empty");
    return texts[static_cast<std::size_t>(Engine::Random::Global().Range(0, static_cast<int>(texts.size())))];
}

NameWords NameWords::Draw(const WeaponNameDataSet& words, const StringDataSet& coolAdjectives, int rarity,
                          G::AttributeType attribute, bool withPhysical) {
    NameWords name;
    if (rarity <= 2) {
        name.rank = RandomWord(words.UselessNameList);
    } else if (rarity == 3) {
        name.rank = RandomWord(words.CommonNameList);
    } else if (rarity == 4) {
        name.rank = RandomWord(words.UnCommonNameList);
    } else {
        name.rank = RandomWord(words.RareNameList);
        // An even chance, 0 or 1, spent before the word itself. This branch therefore takes four
        // draws ahead of the element, the lower rarities one.
        const bool cool = Engine::Random::Global().Range(0, 2) == 1;
        name.extra1 = RandomWord(cool ? coolAdjectives.data : words.SpecialNameList);
        name.extra2 = RandomWord(words.SpecialNameList);
    }

    using A = G::AttributeType;
    // Pointers keep the word lists from being copied for each name.
    const std::vector<std::pair<A, const std::vector<std::string>*>> lists{
        {A::fire, &words.FireNameList},   {A::wind, &words.WindNameList},     {A::electro, &words.ElectroNameList},
        {A::water, &words.WaterNameList}, {A::dark, &words.DarkNameList},     {A::light, &words.LightNameList},
        {A::ground, &words.SandNameList}, {A::ice, &words.IcedNameList},      {A::slash, &words.SlashNameList},
        {A::blow, &words.BlowNameList},   {A::thrust, &words.ThrustNameList},
    };
    // A normal attribute draws nothing and leaves the element empty, which Join then skips.
    if (attribute != A::normal) {
        name.element = "<Not implmented attribute name>";
        const bool physical = attribute == A::slash || attribute == A::blow || attribute == A::thrust;
        if (withPhysical || !physical)
            for (const auto& [type, list] : lists)
                if (type == attribute) name.element = RandomWord(*list);
    }
    return name;
}

namespace {

// The words that are there, one blank between each: a weapon without an element word has no double blank.
std::string Spaced(std::initializer_list<const std::string*> words) {
    std::string text;
    for (const std::string* word : words) {
        if (word->empty()) continue;
        if (!text.empty()) text += ' ';
        text += *word;
    }
    return text;
}

}  // namespace

std::string NameWords::Join(const std::string& kind, bool japanese) const {
    std::string name = japanese ? rank + element + kind : Spaced({&rank, &element, &kind});
    // Only Draw's last rarity branch sets extra1, so names of rarity 4 and below end here.
    if (extra1.empty()) return name;
    return japanese ? name + " " + extra1 + extra2 : name + "\n<" + Spaced({&extra1, &extra2}) + ">";
}
