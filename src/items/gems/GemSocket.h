#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "items/gems/GemModel.h"

namespace Quarn::Item::Gems {

// One numbered socket of a weapon or ring.
class GemSocket {
  public:
    GemSocket(int index, std::shared_ptr<const AbstractGemModel> gemModel);

    static constexpr int MAXSocket = 4;
    static constexpr const char* SocketKeyBase = "socket";
    // "socket0", "socket1", ...
    static std::string GetSocketNameByIndex(int index);

    int Index() const { return index_; }
    const std::shared_ptr<const AbstractGemModel>& GemModel() const { return gemModel_; }
    bool IsEmpty() const { return !gemModel_->IsRemovable(); }
    bool CamRemoveGem() const { return gemModel_->IsRemovable(); }
    // The gem is destroyed and the socket left empty; an empty socket is an error.
    void RemoveGem();
    void SerializeAsItemDict(nlohmann::ordered_json& dictionary) const;

  private:
    int index_;
    std::shared_ptr<const AbstractGemModel> gemModel_;
};

// The sockets of one item in index order. Copies and clones are new lists over the same socket objects.
class GemSocketSet {
  public:
    GemSocketSet() = default;
    explicit GemSocketSet(std::vector<std::shared_ptr<GemSocket>> sockets) : sockets_(std::move(sockets)) {}

    int CountAllIncludeEmpty() const { return static_cast<int>(sockets_.size()); }
    int CountWithoutEmpty() const;
    int CountEmpty() const { return CountAllIncludeEmpty() - CountWithoutEmpty(); }
    std::vector<std::shared_ptr<GemSocket>> CopySockets() const { return sockets_; }
    GemSocketSet Clone() const { return GemSocketSet(sockets_); }
    // An index at or past the count is an out-of-range error.
    GemSocket& GetSocket(int index) const;
    Gem::EffectType GetEffect(int index) const { return GetSocket(index).GemModel()->EffectType(); }
    void RemoveGem(int index);

  private:
    std::vector<std::shared_ptr<GemSocket>> sockets_;
};

}  // namespace Quarn::Item::Gems
