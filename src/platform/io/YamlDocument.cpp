/*
 * Parses YAML text into a yaml-cpp tree, then walks that tree once to build the JSON root and the
 * table of lines together. Both are keyed by the same escaped pointers, so a reader of Root can
 * pass the path of a value to Where and get its place in the file. Faults in the text are thrown
 * as std::runtime_error with the file name in front.
 */
#include "platform/io/YamlDocument.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/io/Files.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // A quoted scalar is a text, whatever it reads like.
    if (node.Tag() == "!") return text;
    // Only these exact spellings count; 'True' and 'yes' stay texts.
    if (text == "true") return true;
    if (text == "false") return false;
    if (text.empty() || text == "~" || text == "null") return nullptr;
    long long whole = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up for a number to count. '1.5' stops at the point here and is
    // read as a double below, '1.2.3' fails both and stays a text, and an integer too large for
    // long long becomes a double.
    if (auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) return whole;
    double number = 0;
    if (auto [ptr, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && ptr == end) return number;
    return text;
}

// Holds references into the document being built, which must outlive it.
struct Converter {
    const std::string& file;
    std::map<std::string, int, std::less<>>& lines;

    Json Convert(const YAML::Node& node, const std::string& pointer) {
        // yaml-cpp counts lines from 0, and a negative line means that the position is unknown.
        if (node.Mark().line >= 0) lines[pointer] = node.Mark().line + 1;
        switch (node.Type()) {
            case YAML::NodeType::Map: {
                Json out = Json::object();
                for (const auto& pair : node) {
                    // Keys are compared as plain text, so 1 and "1" in one mapping are a repeat.
                    // Without this test the later value would silently replace the earlier one.
                    const std::string key = pair.first.Scalar();
                    if (out.contains(key))
                        throw std::runtime_error(
                            fmt::format("{}:{}: '{}' is given twice", file, pair.first.Mark().line + 1, key));
                    out[key] = Convert(pair.second, pointer + "/" + YamlDocument::PointerStep(key));
                    if (pair.first.Mark().line >= 0)
                        lines[pointer + "/" + YamlDocument::PointerStep(key)] = pair.first.Mark().line + 1;
                }
                return out;
            }
            case YAML::NodeType::Sequence: {
                Json out = Json::array();
                for (std::size_t i = 0; i < node.size(); ++i)
                    out.push_back(Convert(node[i], pointer + "/" + std::to_string(i)));
                return out;
            }
            case YAML::NodeType::Scalar:
                return Scalar(node);
            default:
                return nullptr;
        }
    }
};

}  // namespace

// Starts with a JSON null, so that Root has a value to refer to before anything is parsed.
YamlDocument::YamlDocument() : root_(std::make_unique<Json>()) {}
YamlDocument::~YamlDocument() = default;
YamlDocument::YamlDocument(YamlDocument&&) noexcept = default;
YamlDocument& YamlDocument::operator=(YamlDocument&&) noexcept = default;

YamlDocument YamlDocument::ReadFile(const std::filesystem::path& path) {
    std::string text;
    try {
        text = Files::Read(path);
    } catch (const Files::FileError& e) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), e.what()));
    }
    return Parse(text, path.string());
}

YamlDocument YamlDocument::Parse(std::string_view text, std::string file) {
    YamlDocument doc;
    doc.file_ = std::move(file);
    YAML::Node node;
    try {
        node = YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        throw std::runtime_error(fmt::format("{}:{}: {}", doc.file_, e.mark.line + 1, e.msg));
    }
    Converter converter{doc.file_, doc.lines_};
    *doc.root_ = converter.Convert(node, "");
    return doc;
}

// Escapes in a single pass, so the '~' it writes is not escaped again: 'a~1b' becomes 'a~01b'.
std::string YamlDocument::PointerStep(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Drops one step at a time until a line is found: '/objects/3/name', '/objects/3', '/objects',
// then the empty pointer of the root. A pointer that is not empty must begin with '/'.
int YamlDocument::LineOf(std::string_view pointer) const {
    std::string at(pointer);
    for (;;) {
        if (auto found = lines_.find(at); found != lines_.end()) return found->second;
        if (at.empty()) return 0;
        at.erase(at.rfind('/'));
    }
}

std::string YamlDocument::Where(std::string_view pointer) const {
    const int line = LineOf(pointer);
    return line > 0 ? fmt::format("{}:{}", file_, line) : file_;
}

}  // namespace Engine
