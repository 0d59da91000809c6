#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/AttributeValues.h"
#include "app/config/G.h"
#include "battle/damage/PlayerAttackDamageCalc.h"

namespace Quarn::Battle {

// One part of a large enemy that the player can aim at: its own defences, its own stun factor and the attributes
// found out on it.
class TargetPart {
  public:
    TargetPart(std::string origiName, std::optional<AttributeTable> attributeInfo, float stunGetCoeff = 1.0f);

    static AttributeTable ConvertAttributeInfo(const AttributeValues& originAttributeInfo);

    const std::string& OriginName() const { return originName_; }
    // The term itself when it has no translation.
    std::string TranslatedName() const;
    const AttributeTable& AttributeInfo() const { return attributeInfo_; }
    float StunGetCoeff() const { return stunGetCoeff_; }
    const std::vector<std::string>& OpenAttributeNames() const { return openAttributeNames_; }

    void AddOpendAttributeName(const std::string& name);
    void OpenAllAttributeNames();
    std::string GetOpenedAttributeInfo() const;
    int GetPartDefenceCoeff(const std::string& attributeName) const;

    // The revealed defences as rich text, for any table and list of revealed names.
    static std::string GenOpenedAttributeInfo(const AttributeTable& table, const std::vector<std::string>& opened);

  private:
    std::string originName_;
    AttributeTable attributeInfo_;
    float stunGetCoeff_ = 1.0f;
    std::vector<std::string> openAttributeNames_;
};

// The parts of the current battle and which is aimed at.
class AttackTargetController {
  public:
    explicit AttackTargetController(std::vector<TargetPart> targetParts) : parts_(std::move(targetParts)) {}

    TargetPart& CurrentTarget() { return parts_.at(current_); }
    const TargetPart& CurrentTarget() const { return parts_.at(current_); }
    int CurrentIndex() const { return static_cast<int>(current_); }
    // The next part; after the last, the first.
    void ChangeTarget() { current_ = parts_.empty() ? 0 : (current_ + 1) % parts_.size(); }
    int GetPartDefenceCoeff(const std::string& attributeName) const {
        return CurrentTarget().GetPartDefenceCoeff(attributeName);
    }
    const std::vector<TargetPart>& Parts() const { return parts_; }

  private:
    std::vector<TargetPart> parts_;
    std::size_t current_ = 0;
};

}  // namespace Quarn::Battle
