#include "tools/driver/Command.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "tools/driver/Picture.h"

namespace Driver {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Numbers read the same in every locale.
std::optional<double> Number(const Token& t) {
    if (t.quoted || t.text.empty()) return std::nullopt;
    double v = 0.0;
    const char* end = t.text.data() + t.text.size();
    auto [ptr, ec] = std::from_chars(t.text.data(), end, v);
    if (ec != std::errc{} || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

struct Reader {
    std::string_view name;
    const std::vector<Token>& args;
    std::string error;

    bool Count(std::size_t n, std::string_view usage) {
        if (args.size() == n) return true;
        error = fmt::format("{} takes {}", name, usage);
        return false;
    }
    bool Numbers(Command& c, std::string_view usage) {
        for (const Token& t : args) {
            auto v = Number(t);
            if (!v) {
                error = fmt::format("{} takes {}; \"{}\" is not a number", name, usage, t.text);
                return false;
            }
            c.numbers.push_back(*v);
        }
        return true;
    }
    bool Text(Command& c, std::string_view usage) {
        if (args.size() != 1 || !args[0].quoted) {
            error = fmt::format("{} takes {}", name, usage);
            return false;
        }
        c.text = args[0].text;
        return true;
    }
    bool OnPicture(double x, double y) {
        if (x >= 0 && x < kPictureWidth && y >= 0 && y < kPictureHeight) return true;
        error = fmt::format("{} {} {} is outside the {} x {} picture", name, x, y, kPictureWidth, kPictureHeight);
        return false;
    }
};

bool IsWhole(double v) {
    return std::floor(v) == v;
}

}  // namespace

bool Tokenize(std::string_view line, std::vector<Token>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                t.text += c;
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && !IsBlank(line[i])) t.text += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    return true;
}

ParsedLine ParseCommand(std::string_view line) {
    ParsedLine out;
    std::vector<Token> tokens;
    if (!Tokenize(line, tokens)) {
        out.error = "a quote is not closed";
        return out;
    }
    if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) return out;
    const std::string name = tokens[0].text;
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());
    Reader r{name, args, {}};
    Command c;
    bool ok = false;

    if (name == "clock") {
        c.kind = CommandKind::Clock;
        ok = r.Count(1, "a Unix time in seconds") && r.Numbers(c, "a Unix time in seconds");
        if (ok && !IsWhole(c.numbers[0])) ok = false, r.error = "clock takes whole seconds";
    } else if (name == "position") {
        c.kind = CommandKind::Position;
        ok = r.Count(2, "LAT LON") && r.Numbers(c, "LAT LON");
        if (ok && (std::abs(c.numbers[0]) > 90 || std::abs(c.numbers[1]) > 180))
            ok = false, r.error = "position takes a latitude within ±90 and a longitude within ±180";
    } else if (name == "wait") {
        c.kind = CommandKind::Wait;
        ok = r.Count(1, "SECONDS") && r.Numbers(c, "SECONDS");
        if (ok && c.numbers[0] < 0) ok = false, r.error = "wait takes seconds of 0 or more";
    } else if (name == "walk") {
        c.kind = CommandKind::Walk;
        ok = r.Count(2, "NORTH EAST in metres") && r.Numbers(c, "NORTH EAST in metres");
    } else if (name == "tap") {
        if (args.size() == 1 && args[0].quoted) {
            c.kind = CommandKind::TapText;
            c.text = args[0].text;
            ok = true;
        } else if (args.size() == 1 && args[0].text.size() > 1 && args[0].text[0] == '@') {
            c.kind = CommandKind::TapName;
            c.text = args[0].text.substr(1);
            ok = true;
        } else {
            c.kind = CommandKind::TapPoint;
            ok = r.Count(2, "\"TEXT\", @NAME or X Y") && r.Numbers(c, "X Y") && r.OnPicture(c.numbers[0], c.numbers[1]);
        }
    } else if (name == "drag") {
        c.kind = CommandKind::Drag;
        ok = r.Count(4, "X1 Y1 X2 Y2") && r.Numbers(c, "X1 Y1 X2 Y2") && r.OnPicture(c.numbers[0], c.numbers[1]) &&
             r.OnPicture(c.numbers[2], c.numbers[3]);
    } else if (name == "pinch") {
        // The wheel over the middle of the picture: positive notches zoom in.
        c.kind = CommandKind::Pinch;
        ok = r.Count(1, "NOTCHES") && r.Numbers(c, "NOTCHES");
        if (ok && std::abs(c.numbers[0]) > 50) ok = false, r.error = "pinch takes at most 50 notches either way";
    } else if (name == "type") {
        c.kind = CommandKind::Type;
        ok = r.Text(c, "\"TEXT\"");
    } else if (name == "back" || name == "begin" || name == "look" || name == "stats" || name == "restart") {
        c.kind = name == "back"    ? CommandKind::Back
                 : name == "begin" ? CommandKind::Begin
                 : name == "look"  ? CommandKind::Look
                 : name == "stats" ? CommandKind::Stats
                                   : CommandKind::Restart;
        ok = r.Count(0, "nothing");
    } else if (name == "expect") {
        if (args.size() == 2 && !args[0].quoted && args[0].text == "scene") {
            c.kind = CommandKind::ExpectScene;
            c.text = args[1].text;
            ok = true;
        } else if (args.size() == 2 && !args[0].quoted && args[0].text == "missing" && args[1].quoted) {
            // A resource that the game is meant to miss: its report is waited for and does not fail the script.
            c.kind = CommandKind::ExpectMissing;
            c.text = args[1].text;
            ok = true;
        } else {
            c.kind = CommandKind::ExpectText;
            ok = r.Text(c, "\"TEXT\", scene NAME or missing \"PATH\"");
        }
    } else if (name == "scene") {
        // Sets up a situation: a registered scene, loaded as the game would load it.
        c.kind = CommandKind::Scene;
        ok = args.size() == 1 && !args[0].quoted;
        if (ok)
            c.text = args[0].text;
        else
            r.error = "scene takes the NAME of a scene";
    } else if (name == "place") {
        // Sets up a situation: a field object made from its template at that place of the field (metres east and
        // north of the middle), maybe renamed, and stored as the placement window would store it.
        c.kind = CommandKind::Place;
        std::optional<double> east, north;
        ok = (args.size() == 3 || (args.size() == 4 && !args[3].quoted)) && !args[0].quoted &&
             (east = Number(args[1])) && (north = Number(args[2]));
        if (ok) {
            c.text = args[0].text;
            c.numbers = {*east, *north};
            // A name of its own, so that a script can tap this one among others of its kind.
            if (args.size() == 4) c.checks.emplace_back("name", args[3].text);
        } else {
            r.error = "place takes a TEMPLATE, the metres EAST and NORTH and maybe a NAME";
        }
    } else if (name == "dialogue") {
        // Sets up a situation: the chart of that template path plays from its block "Start".
        c.kind = CommandKind::Dialogue;
        ok = args.size() == 1;
        if (ok)
            c.text = args[0].text;
        else
            r.error = "dialogue takes the TEMPLATE of a chart";
    } else if (name == "field") {
        // Sets up a situation: the named field entered as its entrance would send the player there, waiting until
        // its loading panel has closed.
        c.kind = CommandKind::Field;
        ok = args.size() == 1 && !args[0].quoted;
        if (ok)
            c.text = args[0].text;
        else
            r.error = "field takes the NAME of a field";
    } else if (name == "shot") {
        c.kind = CommandKind::Shot;
        ok = r.Count(1, "FILE.png");
        if (ok) c.text = args[0].text;
        if (ok && !c.text.ends_with(".png")) ok = false, r.error = "shot takes a file name ending in .png";
    } else if (name == "draw") {
        c.kind = CommandKind::Draw;
        ok = args.size() == 1 && !args[0].quoted && (args[0].text == "on" || args[0].text == "off");
        if (ok)
            c.on = args[0].text == "on";
        else
            r.error = "draw takes on or off";
    } else if (name == "player" || name == "world" || name == "status" || name == "battle") {
        // player and world report the player's status or the map's rows; each KEY=VALUE given must hold, or the
        // command fails ("world keep" remembers the rows, for a later "world same=true"). status and battle set up a
        // situation: each KEY=VALUE is stored as the player's status (hp, wp, rare_stone, money, heart_coin, ex_exp,
        // last_sleep, flag.NAME; exp, read again after a restart), or in the running battle (escape: points added to
        // the escape chance; enemy_hp).
        c.kind = name == "player"   ? CommandKind::Player
                 : name == "world"  ? CommandKind::World
                 : name == "status" ? CommandKind::Status
                                    : CommandKind::Battle;
        ok = c.kind == CommandKind::Player || c.kind == CommandKind::World || !args.empty();
        for (const Token& t : args) {
            if (c.kind == CommandKind::World && args.size() == 1 && t.text == "keep" && !t.quoted) {
                c.text = "keep";
                break;
            }
            const auto eq = t.text.find('=');
            if (eq == std::string::npos || eq == 0) {
                ok = false;
                r.error = fmt::format("{} takes KEY=VALUE", name);
                break;
            }
            c.checks.emplace_back(t.text.substr(0, eq), t.text.substr(eq + 1));
        }
    } else if (name == "boss") {
        // Sets up a situation: a unique boss by its name, placed on the map a short walk east of the player.
        c.kind = CommandKind::Boss;
        ok = args.size() == 1 && !args[0].quoted;
        if (ok)
            c.text = args[0].text;
        else
            r.error = "boss takes the NAME of a unique boss";
    } else if (name == "merchant") {
        // Sets up a situation: a travelling merchant of that seed on the map, a few metres north of the player.
        c.kind = CommandKind::Merchant;
        std::optional<double> seed;
        ok = args.size() == 1 && (seed = Number(args[0])) && *seed == std::floor(*seed);
        if (ok)
            c.numbers = {*seed};
        else
            r.error = "merchant takes the whole-number SEED of the merchant";
    } else if (name == "give" || name == "loot") {
        // Sets up a situation: an item of the catalogue (or "weapon", "rare_weapon", "house_seed", or a crop seed such
        // as "carrot_seed") put into the inventory, or shown as got loot to take or leave.
        c.kind = name == "give" ? CommandKind::Give : CommandKind::Loot;
        ok = !args.empty() && !args[0].quoted && args.size() <= (name == "give" ? 2u : 1u);
        if (ok) {
            c.text = args[0].text;
            c.numbers.push_back(1);
            if (args.size() == 2) {
                char* end = nullptr;
                const long n = std::strtol(args[1].text.c_str(), &end, 10);
                ok = end && *end == '\0' && n >= 1 && n <= 999;
                c.numbers[0] = static_cast<double>(n);
            }
        }
        if (!ok)
            r.error = name == "give" ? "give takes an item NAME and a COUNT from 1 to 999" : "loot takes an item NAME";
    } else if (name == "chest") {
        // Sets up a situation: a locked map chest of that difficulty (1 to 5) and trap a few metres north of the
        // player.
        c.kind = CommandKind::Chest;
        ok = args.size() == 2 && !args[0].quoted && !args[1].quoted;
        if (ok) {
            char* end = nullptr;
            const long n = std::strtol(args[0].text.c_str(), &end, 10);
            ok = end && *end == '\0' && n >= 1 && n <= 5;
            c.numbers.push_back(static_cast<double>(n));
            c.text = args[1].text;
            ok = ok && (c.text == "notrap" || c.text == "disapear" || c.text == "half_status");
        }
        if (!ok) r.error = "chest takes a DIFFICULTY from 1 to 5 and a TRAP (notrap, disapear, half_status)";
    } else if (name == "symbol") {
        // Sets up a situation: an event symbol of that seed a few metres north of the player; the seed decides the
        // story it tells.
        c.kind = CommandKind::Symbol;
        ok = args.size() == 1 && !args[0].quoted;
        if (ok) {
            char* end = nullptr;
            const long n = std::strtol(args[0].text.c_str(), &end, 10);
            ok = end && *end == '\0' && n >= -2147483647L && n <= 2147483647L;
            c.numbers.push_back(static_cast<double>(n));
        }
        if (!ok) r.error = "symbol takes a SEED";
    } else if (name == "dungeon") {
        // Sets up a situation: the record of a random dungeon of that kind (castle_dungeon, cave_dungeon,
        // snow_dungeon, forest_dungeon) and seed, as a dungeon entrance of the map writes it; the answer names the
        // field to enter.
        c.kind = CommandKind::Dungeon;
        ok = args.size() == 2 && !args[0].quoted && !args[1].quoted;
        if (ok) {
            c.text = args[0].text;
            char* end = nullptr;
            const long n = std::strtol(args[1].text.c_str(), &end, 10);
            ok = end && *end == '\0' && n >= -2147483647L && n <= 2147483647L;
            c.numbers.push_back(static_cast<double>(n));
            ok = ok && (c.text == "castle_dungeon" || c.text == "cave_dungeon" || c.text == "snow_dungeon" ||
                        c.text == "forest_dungeon");
        }
        if (!ok)
            r.error = "dungeon takes a KIND (castle_dungeon, cave_dungeon, snow_dungeon, forest_dungeon) and a SEED";
    } else if (name == "solve") {
        // Reads the sum the lock-picking window shows, as a player would, and taps the button with its result.
        c.kind = CommandKind::Solve;
        ok = r.Count(0, "no arguments");
    } else if (name == "weather") {
        // Sets up a situation: the world map's weather forced to a climate, or back to the land's ("land").
        c.kind = CommandKind::Weather;
        static constexpr std::string_view kClimates[] = {"none", "clear", "snow", "rain", "snowstorm", "land"};
        ok = args.size() == 1 && !args[0].quoted &&
             std::find(std::begin(kClimates), std::end(kClimates), args[0].text) != std::end(kClimates);
        if (ok)
            c.text = args[0].text;
        else
            r.error = "weather takes none, clear, snow, rain, snowstorm or land";
    } else if (name == "open") {
        // Sets up a situation: a window that the game has no way to open yet.
        c.kind = CommandKind::Open;
        ok = args.size() == 1 && !args[0].quoted;
        if (ok)
            c.text = args[0].text;
        else
            r.error =
                "open takes the NAME of a window: house_storage, field_storage, sell, gem_removal, dungeon_escape, "
                "dungeon_exit, magic_map, field_menu, workbench, cooking, big_workbench, alchemy_recipes, "
                "mana_combiner, loading, title_loading, content_download or content_progress";
    } else if (name == "monkey") {
        c.kind = CommandKind::Monkey;
        ok = r.Count(2, "COUNT SEED") && r.Numbers(c, "COUNT SEED");
        if (ok && (!IsWhole(c.numbers[0]) || c.numbers[0] < 0 || !IsWhole(c.numbers[1]) ||
                   std::abs(c.numbers[1]) > 2147483647.0))
            ok = false, r.error = "monkey takes a whole COUNT of 0 or more and a whole 32-bit SEED";
    } else if (name == "stored") {
        // Every database of the data folder passes its integrity check; the answer counts the stored items by name.
        c.kind = CommandKind::Stored;
        ok = r.Count(0, "nothing");
    } else if (name == "leave") {
        // The fixed way out of any screen, tried up to TRIES times, must reach a scene's main buttons.
        c.kind = CommandKind::Leave;
        ok = r.Count(1, "TRIES") && r.Numbers(c, "TRIES");
        if (ok && (!IsWhole(c.numbers[0]) || c.numbers[0] < 1 || c.numbers[0] > 100))
            ok = false, r.error = "leave takes a whole number of TRIES from 1 to 100";
    } else {
        r.error = fmt::format("unknown command \"{}\"", name);
    }
    if (ok)
        out.command = std::move(c);
    else
        out.error = r.error;
    return out;
}

}  // namespace Driver
