/*
 * Unpacks and decodes vector tiles, which are protobuf messages of layers, features and geometry
 * commands. Inflate comes first, since DecodeTile expects unpacked bytes. DecodeTile reads layer
 * by layer; ReadLayer gathers a layer's tables and then has ReadFeature resolve tags against them
 * and ReadGeometry turn commands into points. Faults have two grades: a feature that lacks
 * something of its own is skipped and counted, while a BadTile or protozero exception from any
 * depth ends the decoding, and the tile comes back with an error and no layers.
 */
#include "platform/map/VectorTile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <optional>
#include <protozero/pbf_reader.hpp>
#include <stdexcept>

namespace Engine::Map {
namespace {

// Why a tile is rejected; caught at the top.
struct BadTile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace TileTag {
constexpr std::uint32_t kLayers = 3;
}
namespace LayerTag {
constexpr std::uint32_t kName = 1, kFeatures = 2, kKeys = 3, kValues = 4, kExtent = 5, kVersion = 15;
}
namespace FeatureTag {
constexpr std::uint32_t kId = 1, kTags = 2, kType = 3, kGeometry = 4;
}

// Command ids take the low three bits of a command, so 7 is the highest there can be.
constexpr std::uint32_t kMoveTo = 1, kLineTo = 2, kClosePath = 7;

// Must be called before the matching getter, because protozero's getters take the wire type for
// granted and check it only by assertion.
void Expect(const protozero::pbf_reader& reader, protozero::pbf_wire_type type, const char* what) {
    if (reader.wire_type() != type) throw BadTile(fmt::format("{} is of the wrong kind", what));
}

// Turns a value of any type into text, so that properties can be compared as strings. The field's
// tag tells the type. The reader is a copy, so walking it does not move the caller's.
std::string ReadValue(protozero::pbf_reader value) {
    std::string text;
    int seen = 0;
    using W = protozero::pbf_wire_type;
    while (value.next()) {
        ++seen;
        switch (value.tag()) {
            case 1:
                Expect(value, W::length_delimited, "a text value");
                text = value.get_string();
                break;
            case 2:
                Expect(value, W::fixed32, "a float value");
                text = fmt::format("{}", value.get_float());
                break;
            case 3:
                Expect(value, W::fixed64, "a double value");
                text = fmt::format("{}", value.get_double());
                break;
            case 4:
                Expect(value, W::varint, "an integer value");
                text = fmt::format("{}", value.get_int64());
                break;
            case 5:
                Expect(value, W::varint, "an unsigned value");
                text = fmt::format("{}", value.get_uint64());
                break;
            case 6:
                Expect(value, W::varint, "a signed value");
                text = fmt::format("{}", value.get_sint64());
                break;
            case 7:
                Expect(value, W::varint, "a boolean value");
                text = value.get_bool() ? "true" : "false";
                break;
            default:
                throw BadTile(fmt::format("a value of unknown kind {}", value.tag()));
        }
    }
    // Counted over the whole message, so an empty value is refused just like one with two fields.
    if (seen != 1) throw BadTile("a value holds no value or more than one");
    return text;
}

std::int64_t ZigZag(std::uint32_t n) {
    // Undoes the zigzag coding, in which 0, 1, 2, 3 stand for 0, -1, 1, -2. For n = 3 the halves
    // are 1 and, the low bit being set, all ones; their exclusive or is 0xFFFFFFFE, which is -2.
    return static_cast<std::int64_t>(static_cast<std::int32_t>((n >> 1) ^ (~(n & 1) + 1)));
}

// Reads the command stream into parts; rejects the tile when a command breaks the rules of its type.
void ReadGeometry(protozero::iterator_range<protozero::pbf_reader::const_uint32_iterator> items, TileFeature& f) {
    auto it = items.begin();
    auto end = items.end();
    // Points are stored as steps from the previous one, and the cursor carries on from part to
    // part: a new ring starts relative to the last point of the ring before. ClosePath does not
    // move it.
    TilePoint cursor;
    auto nextPoint = [&]() {
        // Checked before each of the two numbers, so a large count in a short stream ends in an
        // exception and not in a read past the end.
        if (it == end) throw BadTile("a geometry ends inside a point");
        std::uint32_t dx = *it++;
        if (it == end) throw BadTile("a geometry ends inside a point");
        std::uint32_t dy = *it++;
        cursor.x += ZigZag(dx);
        cursor.y += ZigZag(dy);
        return cursor;
    };
    std::vector<TilePoint>* part = nullptr;
    bool expectLine = false;   // a line or ring has begun and wants its LineTo
    bool expectClose = false;  // a ring has its points and wants its ClosePath
    while (it != end) {
        std::uint32_t command = *it++;
        // The low three bits hold the command, the rest how often it repeats. A square is coded
        // with 9 (MoveTo, 1), 26 (LineTo, 3) and 15 (ClosePath, 1), with the steps after the first
        // two.
        std::uint32_t id = command & 7u;
        std::uint32_t count = command >> 3;
        if (id == kMoveTo) {
            if (count == 0) throw BadTile("a MoveTo without points");
            if (expectLine || expectClose) throw BadTile("a part ends before it is complete");
            if (f.type == GeometryType::Point) {
                // All points of a point feature go into a single part, even if several MoveTo
                // commands bring them.
                if (f.parts.empty()) f.parts.emplace_back();
                for (std::uint32_t i = 0; i < count; ++i) f.parts.back().push_back(nextPoint());
                continue;
            }
            if (count != 1) throw BadTile("a line or ring begins with more than one point");
            f.parts.emplace_back();
            // Adding a part can move the earlier ones in memory, so the pointer is taken anew
            // after each emplace_back.
            part = &f.parts.back();
            part->push_back(nextPoint());
            expectLine = true;
        } else if (id == kLineTo) {
            // expectLine is cleared after one LineTo, so a second in the same part is refused; all
            // points of a line must come in one command.
            if (!part || !expectLine || f.type == GeometryType::Point) throw BadTile("a LineTo out of place");
            if (count == 0) throw BadTile("a LineTo without points");
            for (std::uint32_t i = 0; i < count; ++i) part->push_back(nextPoint());
            expectLine = false;
            if (f.type == GeometryType::Polygon) {
                // The size includes the point of the MoveTo, so a ring needs a LineTo of at least
                // two points.
                if (part->size() < 3) throw BadTile("a ring of fewer than three points");
                expectClose = true;
            }
        } else if (id == kClosePath) {
            if (f.type != GeometryType::Polygon || !expectClose) throw BadTile("a ClosePath out of place");
            if (count != 1) throw BadTile("a ClosePath whose count is not 1");
            // The first point is not repeated at the end. Users of a ring have to join the last
            // point to the first themselves.
            expectClose = false;
        } else {
            throw BadTile(fmt::format("an unknown geometry command {}", id));
        }
    }
    // Catches a stream that stops after a MoveTo or before a ClosePath. An empty stream passes and
    // leaves the feature without parts.
    if (expectLine || expectClose) throw BadTile("a geometry ends before its part is complete");
}

// A feature that breaks a rule of its own is skipped (returns false).
bool ReadFeature(protozero::pbf_reader reader, const std::vector<std::string>& keys,
                 const std::vector<std::string>& values, TileFeature& f) {
    using W = protozero::pbf_wire_type;
    // Only noted in the loop and decoded after it: fields may come in any order, and the geometry
    // cannot be read before the type is known.
    std::optional<protozero::iterator_range<protozero::pbf_reader::const_uint32_iterator>> tags, geometry;
    int geometries = 0;
    bool typeSeen = false;
    std::uint32_t type = 0;
    while (reader.next()) {
        switch (reader.tag()) {
            case FeatureTag::kId:
                Expect(reader, W::varint, "a feature id");
                reader.skip();
                break;
            case FeatureTag::kTags:
                Expect(reader, W::length_delimited, "a feature's tags");
                tags = reader.get_packed_uint32();
                break;
            case FeatureTag::kType:
                Expect(reader, W::varint, "a feature's type");
                type = reader.get_uint32();
                typeSeen = true;
                break;
            case FeatureTag::kGeometry:
                Expect(reader, W::length_delimited, "a feature's geometry");
                geometry = reader.get_packed_uint32();
                ++geometries;
                break;
            default:
                reader.skip();
        }
    }
    // The range check has to precede the cast to GeometryType.
    if (!typeSeen || type < 1 || type > 3 || !geometry || geometries != 1) return false;
    f.type = static_cast<GeometryType>(type);
    if (tags) {
        std::vector<std::uint32_t> indexes;
        // Copied out so that the length is known and the numbers can be read in pairs.
        for (std::uint32_t index : *tags) indexes.push_back(index);
        if (indexes.size() % 2 != 0) return false;
        // Tags are pairs of key index and value index: 0, 2, 1, 0 gives key 0 the value 2 and key
        // 1 the value 0. An odd count costs only this feature, but an index beyond the tables
        // rejects the tile.
        for (std::size_t i = 0; i < indexes.size(); i += 2) {
            if (indexes[i] >= keys.size()) throw BadTile("a tag names a key that the layer lacks");
            if (indexes[i + 1] >= values.size()) throw BadTile("a tag names a value that the layer lacks");
            f.properties.emplace_back(keys[indexes[i]], values[indexes[i + 1]]);
        }
    }
    // Needs f.type to be set already, because the rules for the commands depend on it.
    ReadGeometry(*geometry, f);
    return true;
}

TileLayer ReadLayer(protozero::pbf_reader reader, int& skipped) {
    using W = protozero::pbf_wire_type;
    TileLayer layer;
    bool named = false;
    bool versioned = false;
    std::vector<std::string> keys, values;
    // Features wait as views of the tile's bytes until the layer has been read through, since keys
    // and values may follow the features that name them. The bytes must stay alive until then.
    std::vector<protozero::data_view> features;
    while (reader.next()) {
        switch (reader.tag()) {
            case LayerTag::kVersion: {
                Expect(reader, W::varint, "a layer's version");
                std::uint32_t version = reader.get_uint32();
                if (version < 1 || version > 2) throw BadTile(fmt::format("a layer of version {}", version));
                versioned = true;
                break;
            }
            case LayerTag::kName:
                Expect(reader, W::length_delimited, "a layer's name");
                layer.name = reader.get_string();
                named = true;
                break;
            case LayerTag::kFeatures:
                Expect(reader, W::length_delimited, "a feature");
                features.push_back(reader.get_view());
                break;
            case LayerTag::kKeys:
                Expect(reader, W::length_delimited, "a key");
                keys.push_back(reader.get_string());
                break;
            case LayerTag::kValues:
                Expect(reader, W::length_delimited, "a value");
                values.push_back(ReadValue(reader.get_message()));
                break;
            case LayerTag::kExtent:
                Expect(reader, W::varint, "a layer's extent");
                layer.extent = reader.get_uint32();
                break;
            default:
                reader.skip();
        }
    }
    // These checks stand after the loop because the fields may come in any order. An extent of 0
    // must not get through, as the mesher divides by it.
    if (!named || layer.name.empty()) throw BadTile("a layer without a name");
    if (!versioned) throw BadTile("a layer without a version");
    if (layer.extent == 0) throw BadTile("a layer of extent 0");
    for (const auto& view : features) {
        TileFeature f;
        if (ReadFeature(protozero::pbf_reader(view), keys, values, f))
            layer.features.push_back(std::move(f));
        else
            ++skipped;
    }
    return layer;
}

}  // namespace

std::string_view TileFeature::Property(std::string_view key) const {
    // The first match wins when a key occurs twice. The returned view points into this feature and
    // lasts no longer than its properties. An absent key cannot be told from one with an empty
    // value.
    for (const auto& [k, v] : properties)
        if (k == key) return v;
    return {};
}

DecodedTile DecodeTile(std::string_view bytes) {
    DecodedTile result;
    try {
        protozero::pbf_reader reader(bytes.data(), bytes.size());
        while (reader.next()) {
            if (reader.tag() == TileTag::kLayers) {
                Expect(reader, protozero::pbf_wire_type::length_delimited, "a layer");
                // One counter is passed to all layers, so the skipped features add up over the
                // tile.
                result.tile.layers.push_back(ReadLayer(reader.get_message(), result.skippedFeatures));
            } else {
                reader.skip();
            }
        }
    } catch (const BadTile& e) {
        result.error = e.what();
    } catch (const protozero::exception& e) {
        result.error = fmt::format("not a readable tile ({})", e.what());
    }
    // Layers read before the fault are thrown away too, so the caller gets a whole tile or none.
    if (!result.Ok()) result.tile.layers.clear();
    return result;
}

bool Inflate(std::string_view bytes, std::string& out, std::size_t maxBytes) {
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // A gzip stream starts with 1f 8b. For zlib the first two bytes, read as one number, must
    // divide by 31: 78 9c is 30876 = 31 * 996. A plain tile that begins with a layer starts with
    // 1a (field 3, length-delimited), so it is taken for neither.
    bool gzip = bytes.size() >= 2 && byteAt(0) == 0x1f && byteAt(1) == 0x8b;
    bool zlib = bytes.size() >= 2 && byteAt(0) == 0x78 && (byteAt(0) * 256 + byteAt(1)) % 31 == 0;
    if (!gzip && !zlib) {
        out.assign(bytes);
        return true;
    }
    z_stream stream{};
    // 15 window bits, plus 32: detect gzip or zlib headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    // zlib declares its input pointer without const but does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    out.clear();
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // Any other status is an error, and it is kept so that the return at the end reports
        // failure.
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(buffer, sizeof buffer - stream.avail_out);
        // Tested after each bufferful, so the output passes the limit by at most 16384 bytes
        // before the loop stops. The status is overwritten even if the stream has just ended, so
        // that the result counts as a failure.
        if (out.size() > maxBytes) {
            status = Z_MEM_ERROR;
            break;
        }
        // Room left in the buffer with no input remaining means that the stream lacks its end. A
        // full buffer may still have output waiting, so the loop goes on in that case.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;  // cut off
            break;
        }
    }
    // Frees zlib's state on each way out of the loop, which is why the loop leaves by break and
    // not by return. On failure `out` may hold a part of the data.
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace Engine::Map
