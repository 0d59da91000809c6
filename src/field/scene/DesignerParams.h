#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quarn::Field::Scene {

// The values a scene's designer gave one object of a kind ("params:" in a scene file). A kind reads the keys it
// knows; the scene builder reports every key nobody read, so that a misspelt parameter never passes quietly. A value
// of the wrong kind throws SceneError naming the object and the key.
class DesignerParams {
  public:
    DesignerParams();
    DesignerParams(const nlohmann::ordered_json& values, std::string where);
    ~DesignerParams();
    DesignerParams(const DesignerParams&);
    DesignerParams& operator=(const DesignerParams&);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Flag(std::string_view key, bool fallback);
    std::string Text(std::string_view key, std::string fallback = {});
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback);
    std::vector<std::string> TextList(std::string_view key);
    std::vector<int> IntList(std::string_view key);
    // A nested value as JSON text ("" when absent); the kind reads it as it likes.
    std::string JsonOf(std::string_view key);
    // Every value as one JSON object, all counted as read: a kind whose Param has the same keys loads it whole.
    std::string Json();

    // The keys given that no one read, in file order.
    std::vector<std::string> Unread() const;
    const std::string& Where() const { return where_; }

  private:
    const nlohmann::ordered_json* Get(std::string_view key);
    [[noreturn]] void Wrong(std::string_view key, std::string_view wanted) const;

    std::unique_ptr<nlohmann::ordered_json> values_;
    std::set<std::string, std::less<>> read_;
    std::string where_;
};

}  // namespace Quarn::Field::Scene
