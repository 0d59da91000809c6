/*
 * Supplies the bytes of map tiles from a folder, an MBTiles database or a web address, behind one
 * interface. SourceFromSetting checks the setting's text and picks the source. Fetch then answers
 * with the bytes, with nothing, or, for the web source, with an address that someone else must
 * download; Keep stores that download so that the next Fetch finds it on disk. Bytes are passed on
 * as stored, still compressed if they were. The folder and database sources learn their zoom
 * levels and middle when they are made or opened, before the first Fetch.
 */
#include "platform/map/TileSource.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/crypto/Sha256.h"
#include "platform/io/Files.h"

namespace Engine::Map {
namespace {

// A tile larger than this is no tile of ours.
constexpr std::uintmax_t kLargestTileBytes = 8u << 20;

// Gives nothing for a file that is absent, unreadable or over the size limit. An empty file gives
// an empty string, which counts as found.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The size is asked for before anything is read, so an oversized file never gets into memory.
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kLargestTileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12a", " 12" and the empty text are refused, and so is
    // a number too large for an int.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Credits often come as a line of HTML links: the words only.
std::string PlainText(const std::string& html) {
    std::string text;
    bool inTag = false;
    // The order of the three tests matters: '<' sets the flag before the copying and '>' clears it
    // after, so neither bracket of a tag reaches the text. A '<' that is never closed drops the
    // rest.
    for (char c : html) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    for (auto [entity, character] : {std::pair{"&copy;", "©"}, {"&amp;", "&"}, {"&nbsp;", " "}}) {
        // Each replacement is shorter than its entity, so searching again from the start comes to
        // an end.
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity))
            text.replace(at, std::string_view(entity).size(), character);
    }
    return text;
}

// Scans the folder once, when it is made; files added later can be fetched but do not change the
// zoom levels or the middle.
class FolderSource final : public ITileSource {
  public:
    FolderSource(std::filesystem::path folder, std::string attribution)
        : folder_(std::move(folder)), attribution_(std::move(attribution)) {
        // The zoom levels and the extent of the map, from the files' names.
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty listing instead of an
        // exception, and the source then simply has no tiles.
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
            std::string name = entry.path().filename().string();
            std::smatch m;
            static const std::regex kName(R"((\d+)-(\d+)-(\d+)\.mvt(\.gz)?)");
            if (!std::regex_match(name, m, kName)) continue;
            auto z = ParseInt(m[1].str()), x = ParseInt(m[2].str()), y = ParseInt(m[3].str());
            // The pattern admits digits of any length, so ParseInt still has to refuse numbers
            // that do not fit.
            if (!z || !x || !y || *z > 22) continue;
            // The first matching file settles the suffix that Fetch uses for the whole folder.
            if (!suffixKnown_) suffix_ = m[4].matched ? ".mvt.gz" : ".mvt";
            suffixKnown_ = true;
            minZoom_ = std::min(minZoom_, *z);
            maxZoom_ = std::max(maxZoom_, *z);
            // Compared with the highest zoom so far, so lower levels can slip in: for files of
            // zoom 12, 14 and 13 in that order, the 12 and the 14 are stored. The erase after the
            // loop removes the 12.
            if (*z == maxZoom_) tiles_.push_back({*z, *x, *y});
        }
        std::erase_if(tiles_, [&](const TileId& t) { return t.z != maxZoom_; });
        // Holds only when no file matched, as the minimum still has its huge starting value.
        if (minZoom_ > maxZoom_) minZoom_ = maxZoom_ = 15;
    }

    int MinZoom() const override { return minZoom_; }
    int MaxZoom() const override { return maxZoom_; }
    std::string Attribution() const override { return attribution_; }
    std::optional<GeoPosition> Middle() const override {
        if (tiles_.empty()) return std::nullopt;
        double u0 = 1e9, u1 = -1e9, v0 = 1e9, v1 = -1e9;
        for (const auto& t : tiles_) {
            u0 = std::min<double>(u0, t.x);
            // A tile covers the span from x to x + 1, hence the added 1: columns 8 and 9 span 8 to
            // 10, and their middle is 9, the edge they share.
            u1 = std::max<double>(u1, t.x + 1);
            v0 = std::min<double>(v0, t.y);
            v1 = std::max<double>(v1, t.y + 1);
        }
        // Tile (0, 0) serves as the reference, so that the middle, counted in whole tiles, can be
        // passed as the fractions u and v.
        TileId corner{maxZoom_, 0, 0};
        return TileToGeo(corner, (u0 + u1) / 2.0, (v0 + v1) / 2.0);
    }
    TileFetch Fetch(const TileId& id) override {
        auto bytes = ReadSmallFile(folder_ / fmt::format("{}-{}-{}{}", id.z, id.x, id.y, suffix_));
        // An empty answer has the kind Missing, which is the default of TileFetch.
        if (!bytes) return {};
        return {TileFetch::Kind::Found, std::move(*bytes), {}};
    }

  private:
    std::filesystem::path folder_;
    std::string attribution_;
    std::string suffix_ = ".mvt";
    bool suffixKnown_ = false;
    int minZoom_ = std::numeric_limits<int>::max();
    int maxZoom_ = 0;
    std::vector<TileId> tiles_;
};

// One connection for each thread that reads: the metadata on the main loop, the tiles on the loading thread.
class Database {
  public:
    bool Open(const std::filesystem::path& file, std::string& error) {
        // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use
        // the same one at once.
        int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and its message must be
            // read before Close. The handle is null when there was no memory for one.
            error = fmt::format("{}: {}", file.string(), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
            Close();
            return false;
        }
        return true;
    }
    void Close() {
        if (db_) sqlite3_close(db_);
        // Back to null, so that the destructor does not close twice and Get shows that nothing is
        // open.
        db_ = nullptr;
    }
    ~Database() { Close(); }
    sqlite3* Get() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// Open must succeed before the other methods are used. It reads the metadata through a connection
// of its own, and Fetch opens a second one on first use.
class MbtilesSource final : public ITileSource {
  public:
    bool Open(const std::filesystem::path& file, std::string& error) {
        file_ = file;
        Database db;
        if (!db.Open(file, error)) return false;
        sqlite3_stmt* statement = nullptr;
        // Preparing the query also serves as the test of the file: it fails when the file is no
        // database or has no metadata table. There is then no statement to finalize.
        if (sqlite3_prepare_v2(db.Get(), "select name, value from metadata", -1, &statement, nullptr) != SQLITE_OK) {
            error = fmt::format("{}: not a tile file ({})", file.string(), sqlite3_errmsg(db.Get()));
            return false;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto text = [&](int column) {
                // The pointer holds only until the next step, so the text is copied. A NULL column
                // counts as empty text.
                const unsigned char* t = sqlite3_column_text(statement, column);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            std::string name = text(0), value = text(1);
            if (name == "attribution") attribution_ = PlainText(value);
            // A value that is no number leaves the earlier one in place, at first the defaults of
            // 0 and 14.
            if (name == "minzoom") minZoom_ = ParseInt(value).value_or(minZoom_);
            if (name == "maxzoom") maxZoom_ = ParseInt(value).value_or(maxZoom_);
            // A center wins over the bounds in whichever order the rows come: it is always read,
            // while bounds count only as long as there is no middle.
            if (name == "center" || (name == "bounds" && !middle_)) ReadMiddle(name, value);
        }
        // Has to come before db goes out of scope, because sqlite3_close refuses a connection with
        // open statements.
        sqlite3_finalize(statement);
        if (attribution_.empty()) attribution_ = kOpenStreetMapCredit;
        return true;
    }

    int MinZoom() const override { return minZoom_; }
    int MaxZoom() const override { return maxZoom_; }
    std::string Attribution() const override { return attribution_; }
    std::optional<GeoPosition> Middle() const override { return middle_; }

    TileFetch Fetch(const TileId& id) override {
        // Opened by the first call, and so on the thread that fetches. After a failure the handle
        // is null again, and the next call tries once more.
        if (!reader_.Get()) {
            std::string error;
            if (!reader_.Open(file_, error)) return {};
        }
        sqlite3_stmt* statement = nullptr;
        const char* sql = "select tile_data from tiles where zoom_level = ? and tile_column = ? and tile_row = ?";
        if (sqlite3_prepare_v2(reader_.Get(), sql, -1, &statement, nullptr) != SQLITE_OK) return {};
        sqlite3_bind_int(statement, 1, id.z);
        sqlite3_bind_int(statement, 2, id.x);
        // The table counts its rows from the south, so id.y cannot be used as it is.
        sqlite3_bind_int(statement, 3, id.TmsRow());
        TileFetch fetch;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            int size = sqlite3_column_bytes(statement, 0);
            if (data && size > 0 && static_cast<std::uintmax_t>(size) <= kLargestTileBytes) {
                fetch.kind = TileFetch::Kind::Found;
                // SQLite owns the blob until the statement is finalized, so the copy must be made
                // before that.
                fetch.bytes.assign(data, static_cast<std::size_t>(size));
            }
        }
        sqlite3_finalize(statement);
        return fetch;
    }

  private:
    // Both texts put longitude first, while GeoPosition takes latitude first. Bounds of
    // "10,50,12,52" give latitude 51 and longitude 11. A part that is no number, or too few parts,
    // leaves the middle as it was.
    void ReadMiddle(const std::string& name, const std::string& value) {
        std::vector<double> numbers;
        std::stringstream in(value);
        std::string part;
        while (std::getline(in, part, ',')) {
            try {
                numbers.push_back(std::stod(part));
            } catch (const std::exception&) {
                return;
            }
        }
        if (name == "center" && numbers.size() >= 2) middle_ = GeoPosition{numbers[1], numbers[0]};
        if (name == "bounds" && numbers.size() == 4)
            middle_ = GeoPosition{(numbers[1] + numbers[3]) / 2.0, (numbers[0] + numbers[2]) / 2.0};
    }

    std::filesystem::path file_;
    Database reader_;  // the loading thread's
    std::string attribution_;
    int minZoom_ = 0;
    int maxZoom_ = 14;
    std::optional<GeoPosition> middle_;
};

// Does no network traffic itself. A tile kept on disk is used without asking the server again.
class HttpSource final : public ITileSource {
  public:
    HttpSource(std::string urlTemplate, std::filesystem::path cacheFolder)
        : template_(std::move(urlTemplate)), cache_(std::move(cacheFolder)) {}

    int MinZoom() const override { return 0; }
    int MaxZoom() const override { return 14; }
    std::string Attribution() const override { return kOpenStreetMapCredit; }
    std::optional<GeoPosition> Middle() const override { return std::nullopt; }

    TileFetch Fetch(const TileId& id) override {
        if (auto bytes = ReadSmallFile(CachePath(id))) return {TileFetch::Kind::Found, std::move(*bytes), {}};
        std::string url = template_;
        // Each placeholder is three characters long and may occur more than once. Digits never
        // form a new placeholder, so the inner loop ends.
        for (auto [key, value] : {std::pair{"{z}", id.z}, {"{x}", id.x}, {"{y}", id.y}})
            for (auto at = url.find(key); at != std::string::npos; at = url.find(key))
                url.replace(at, 3, std::to_string(value));
        return {TileFetch::Kind::Download, {}, std::move(url)};
    }

    void Keep(const TileId& id, const std::string& bytes) override {
        // A tile that cannot be kept (a full disk) is simply fetched again next time.
        std::error_code ec;
        std::filesystem::create_directories(CachePath(id).parent_path(), ec);
        if (ec) return;
        try {
            Files::Replace(CachePath(id), bytes);
        } catch (const std::exception&) {
        }
    }

  private:
    // Only numbers go into the path; the address picks the folder through its hash.
    std::filesystem::path CachePath(const TileId& id) const {
        // The hash is taken of the template, not of the finished address, so all tiles of one
        // server share a folder and another template gets its own. Fetch and Keep both rely on
        // this path being the same for the same tile.
        return cache_ / Crypto::Sha256Hex(template_).substr(0, 16) / std::to_string(id.z) / std::to_string(id.x) /
               fmt::format("{}.pbf", id.y);
    }

    std::string template_;
    std::filesystem::path cache_;
};

// The scheme must be in lower case. The placeholders may stand in any order.
bool IsHttpTemplate(const std::string& value) {
    bool scheme = value.starts_with("http://") || value.starts_with("https://");
    return scheme && value.find("{z}") != std::string::npos && value.find("{x}") != std::string::npos &&
           value.find("{y}") != std::string::npos;
}

}  // namespace

std::unique_ptr<ITileSource> MakeFolderSource(std::filesystem::path folder, std::string attribution) {
    return std::make_unique<FolderSource>(std::move(folder), std::move(attribution));
}

std::unique_ptr<ITileSource> MakeMbtilesSource(const std::filesystem::path& file, std::string& error) {
    auto source = std::make_unique<MbtilesSource>();
    if (!source->Open(file, error)) return nullptr;
    return source;
}

std::unique_ptr<ITileSource> MakeHttpSource(std::string urlTemplate, std::filesystem::path cacheFolder) {
    return std::make_unique<HttpSource>(std::move(urlTemplate), std::move(cacheFolder));
}

std::optional<std::string> CheckTilesSetting(const std::string& value) {
    // Judges the form of the text only; a database that is absent or damaged shows up in
    // SourceFromSetting.
    if (value.empty() || value == "none" || value.ends_with(".mbtiles") || IsHttpTemplate(value)) return std::nullopt;
    return std::string(
        "must be empty (the sample map), none, a file ending in .mbtiles, or an http(s) address with {z}, {x} and "
        "{y}");
}

std::unique_ptr<ITileSource> SourceFromSetting(const std::string& value, std::string& error) {
    // Null has two meanings, told apart by the error: it is written for a failure and left alone
    // for "none". The caller should therefore pass it in empty.
    if (auto why = CheckTilesSetting(value)) {
        error = *why;
        return nullptr;
    }
    if (value == "none") return nullptr;
    if (value.empty()) return MakeFolderSource(Paths::ContentRoot() / "map" / "sample", kOpenStreetMapCredit);
    // Tested before the file case, so an address with all placeholders that ends in ".mbtiles" is
    // still taken as an address.
    if (IsHttpTemplate(value)) return MakeHttpSource(value, Paths::DataDir() / "tile-cache");
    return MakeMbtilesSource(value, error);
}

}  // namespace Engine::Map
