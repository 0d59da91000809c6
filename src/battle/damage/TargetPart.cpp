/*
 * Keeps a part's defences as pairs of name and text, and turns them into numbers only when damage
 * or a colour needs one. Revealed names sit in a separate list in the order of discovery, and the
 * panel text is built by looking each of them up in the table. A defence that is missing or
 * unreadable counts as 100, the neutral value.
 */
#include "battle/damage/TargetPart.h"

#include <algorithm>
#include <charconv>

#include "app/util/Utility.h"
#include "platform/core/Enum.h"

namespace Quarn::Battle {

namespace {

// Never listed among the revealed defences.
bool IsUnlisted(std::string_view name) {
    return name == "normal" || name == "trap" || name == "light" || name == "dark";
}

// A linear scan: with duplicate keys the first entry wins. The pointer leads into the table, so it
// must not outlive it.
const std::string* Find(const AttributeTable& table, std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name) return &value;
    return nullptr;
}

// The whole text has to be one number: "120" gives 120, while "12a", an empty text or an
// overflowing number gives 100.
int ParseOr100(const std::string& text) {
    int value = 100;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 100;
}

}  // namespace

TargetPart::TargetPart(std::string origiName, std::optional<AttributeTable> attributeInfo, float stunGetCoeff)
    : originName_(std::move(origiName)),
      attributeInfo_(attributeInfo ? std::move(*attributeInfo) : AttributeTable{}),
      stunGetCoeff_(stunGetCoeff) {}

AttributeTable TargetPart::ConvertAttributeInfo(const AttributeValues& originAttributeInfo) {
    AttributeTable table;
    for (const auto& [type, value] : originAttributeInfo)
        table.emplace_back(std::string(Engine::EnumName(type)), std::to_string(value));
    return table;
}

std::string TargetPart::TranslatedName() const {
    return Utility::Translate(originName_, true);
}

void TargetPart::AddOpendAttributeName(const std::string& name) {
    if (std::find(openAttributeNames_.begin(), openAttributeNames_.end(), name) == openAttributeNames_.end())
        openAttributeNames_.push_back(name);
}

// Names that IsUnlisted rejects are added here too; they are dropped only when the text is built.
void TargetPart::OpenAllAttributeNames() {
    for (G::AttributeType type : Engine::EnumValues<G::AttributeType>())
        AddOpendAttributeName(std::string(Engine::EnumName(type)));
}

std::string TargetPart::GetOpenedAttributeInfo() const {
    return GenOpenedAttributeInfo(attributeInfo_, openAttributeNames_);
}

int TargetPart::GetPartDefenceCoeff(const std::string& attributeName) const {
    const std::string* text = Find(attributeInfo_, attributeName);
    return text ? ParseOr100(*text) : 100;
}

std::string TargetPart::GenOpenedAttributeInfo(const AttributeTable& table, const std::vector<std::string>& opened) {
    std::string text = "<b>" + Utility::Translate("Battle/attribution_info", true) + "\n";
    for (const std::string& name : opened) {
        if (IsUnlisted(name)) continue;
        const std::string* found = Find(table, name);
        const std::string coeff = found ? *found : "100";
        const int value = ParseOr100(coeff);
        // Above 100 is red, exactly 100 white, 0 to 99 grey and below 0 green.
        const char* colour = value > 100 ? "red" : value == 100 ? "white" : value < 0 ? "green" : "#808080";
        text += std::string("<color=") + colour + ">" + Utility::Translate("Battle/" + name, true) + " " + coeff +
                "</color>\n";
    }
    return text + "</b>";
}

}  // namespace Quarn::Battle
