#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"

struct WeaponLoreDataSet;

// Writes the short legend that weapons of high rarity carry as their description: one opening and one closing
// sentence, whose tags ("{creature}", "{place}", ...) are filled with words until none is left. Legends are told in
// Japanese only; in any other language the legend is empty. The maker draws from a stream of its own, so it never
// moves the shared generator.
class StoryMaker {
  public:
    // The resource of the sentences and words.
    static constexpr std::string_view LoreResource = "WeaponLore_JP";

    // Without a seed the stream is seeded from the frame count and the Unix time.
    explicit StoryMaker(std::optional<std::int32_t> seed = std::nullopt);

    // Empty, and nothing drawn, unless lang is "Japanese".
    std::string MakeStory(std::string_view lang);

  private:
    std::string RandomStringArrChoice(const std::vector<std::string>& sa);
    std::string ReplaceRandomWords(std::string story);
    std::string ReplaceWord(std::string story, std::string_view tag);

    Engine::Random rnd;
};
