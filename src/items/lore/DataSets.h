#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Word lists shipped with the content as data assets and read by resource path: the asset
// "DataSet/CoolAdjective_EN" is the file words/DataSet/CoolAdjective_EN.yaml under the content root. A file holds
// one mapping of list names to lists of words; every list of the record must be there and hold at least one word, and
// a list the record does not know is an error, so a misspelt list name never goes unnoticed.

// The folder of the word lists, under the content root.
inline constexpr std::string_view kWordListFolder = "words";

// The file of a word-list asset under the given content root.
std::filesystem::path DataSetFile(const std::filesystem::path& contentRoot, std::string_view resourcePath);

// A single list of words: adjectives of rare names, field names.
struct StringDataSet {
    std::vector<std::string> data;

    // Reads the asset under the content root. A missing asset is reported as a missing resource; it, or a fault in
    // it, throws std::runtime_error naming the file.
    static StringDataSet Load(std::string_view resourcePath);
    static StringDataSet LoadFile(const std::filesystem::path& file);
};

// The words that weapon and ring names are made of, one list per rank, element, physical kind and type.
struct WeaponNameDataSet {
    std::vector<std::string> Mace;
    std::vector<std::string> FireNameList;
    std::vector<std::string> WaterNameList;
    std::vector<std::string> SandNameList;
    std::vector<std::string> IcedNameList;
    std::vector<std::string> DarkNameList;
    std::vector<std::string> WindNameList;
    std::vector<std::string> LightNameList;
    std::vector<std::string> ElectroNameList;
    std::vector<std::string> BlowNameList;
    std::vector<std::string> SlashNameList;
    std::vector<std::string> ThrustNameList;
    std::vector<std::string> RingNameList;
    std::vector<std::string> SwordNameList;
    std::vector<std::string> AxeNameList;
    std::vector<std::string> WandNameList;
    std::vector<std::string> UselessNameList;
    std::vector<std::string> CommonNameList;
    std::vector<std::string> UnCommonNameList;
    std::vector<std::string> RareNameList;
    std::vector<std::string> SpecialNameList;

    static WeaponNameDataSet Load(std::string_view resourcePath);
    static WeaponNameDataSet LoadFile(const std::filesystem::path& file);
};

// The sentences and words that weapon legends are made of: opening and closing sentences, and one list of words per
// tag that the sentences hold.
struct WeaponLoreDataSet {
    std::vector<std::string> baseStoryA;
    std::vector<std::string> baseStoryB;
    std::vector<std::string> creature;
    std::vector<std::string> place;
    std::vector<std::string> direction;
    std::vector<std::string> role;
    std::vector<std::string> name;
    std::vector<std::string> work;
    std::vector<std::string> objectName;
    std::vector<std::string> humanStatus;
    std::vector<std::string> when;
    std::vector<std::string> move;
    std::vector<std::string> great_concept;
    std::vector<std::string> something_power;

    static WeaponLoreDataSet Load(std::string_view resourcePath);
    static WeaponLoreDataSet LoadFile(const std::filesystem::path& file);
};
