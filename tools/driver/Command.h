#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Enum.h"

namespace Driver {

ENGINE_ENUM(CommandKind, int, Clock, Position, Wait, Walk, TapText, TapName, TapPoint, Drag, Type, Back, ExpectText,
            ExpectScene, Begin, Look, Shot, Draw, Stats, Monkey, Restart, Scene, Player, Status, Battle, Boss, Merchant,
            Give, Loot, Open, World, Pinch, Weather, Chest, Solve, Field, Place, Dungeon, Dialogue, Symbol,
            ExpectMissing, Stored, Leave)

// One line of a script, checked: the numbers are finite and in range, the texts unquoted.
struct Command {
    CommandKind kind = CommandKind::Look;
    std::string text;  // Place, TapText, TapName, Type, ExpectText, ExpectScene, ExpectMissing, Shot, Scene, Give,
                       // Loot, Open, Weather, Dialogue
    std::vector<double>
        numbers;  // Place (east, north), Clock, Position, Wait, Walk, TapPoint, Drag, Monkey (count, seed), Give, Pinch
    bool on = false;                                          // Draw
    std::vector<std::pair<std::string, std::string>> checks;  // Player, World, Status, Battle: KEY=VALUE; Place: name

    // Clock and Position only set things up; the game starts at the first other command.
    bool StartsGame() const { return kind != CommandKind::Clock && kind != CommandKind::Position; }
};

struct ParsedLine {
    std::optional<Command> command;  // nothing for a blank line or a comment (#)
    std::string error;               // set when the line is not a command
};

ParsedLine ParseCommand(std::string_view line);

// Splits a line into words and "quoted texts" (\" and \\ inside quotes); false on an unclosed quote.
struct Token {
    std::string text;
    bool quoted = false;
};
bool Tokenize(std::string_view line, std::vector<Token>& tokens);

}  // namespace Driver
