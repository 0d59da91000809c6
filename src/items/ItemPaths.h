#pragma once

#include <functional>
#include <string>

namespace Quarn::Item {

// The icon picture of an item, by resource path. Equal when the paths are equal.
class IconPath {
  public:
    explicit IconPath(std::string path) : value_(std::move(path)) {}
    const std::string& Value() const { return value_; }
    bool operator==(const IconPath&) const = default;

  private:
    std::string value_;
};

// The model template of an item, by resource path ("Sprite..." names a flat picture). Equal when the paths are equal.
class ModelPath {
  public:
    explicit ModelPath(std::string path) : value_(std::move(path)) {}
    const std::string& Value() const { return value_; }
    bool operator==(const ModelPath&) const = default;

  private:
    std::string value_;
};

}  // namespace Quarn::Item

template <>
struct std::hash<Quarn::Item::IconPath> {
    std::size_t operator()(const Quarn::Item::IconPath& p) const noexcept {
        return std::hash<std::string>{}(p.Value());
    }
};
template <>
struct std::hash<Quarn::Item::ModelPath> {
    std::size_t operator()(const Quarn::Item::ModelPath& p) const noexcept {
        return std::hash<std::string>{}(p.Value());
    }
};
