/*
 * Implements sockets that can swap their gem for an empty model, and the set that finds them by
 * index.
 */
#include "items/gems/GemSocket.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Quarn::Item::Gems {

GemSocket::GemSocket(int index, std::shared_ptr<const AbstractGemModel> gemModel)
    : index_(index), gemModel_(std::move(gemModel)) {}

std::string GemSocket::GetSocketNameByIndex(int index) {
    return SocketKeyBase + std::to_string(index);
}

void GemSocket::RemoveGem() {
    if (!CamRemoveGem()) throw std::logic_error("The socket is not removable");
    // The model is const and may be shared, so the socket takes a new empty one; IsEmpty also
    // relies on the pointer never being null.
    gemModel_ = SimpleGemModel::Create(Gem::EffectType::empty);
}

void GemSocket::SerializeAsItemDict(nlohmann::ordered_json& dictionary) const {
    gemModel_->SerializeAsItemDict(index_, dictionary);
}

int GemSocketSet::CountWithoutEmpty() const {
    int n = 0;
    for (const auto& s : sockets_)
        if (!s->IsEmpty()) ++n;
    return n;
}

GemSocket& GemSocketSet::GetSocket(int index) const {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= CountAllIncludeEmpty()) throw std::out_of_range("no socket " + std::to_string(index));
    return *sockets_[static_cast<std::size_t>(index)];
}

void GemSocketSet::RemoveGem(int index) {
    // Clones and copied lists point to the same socket, so they see the removal too.
    GemSocket& socket = GetSocket(index);
    if (socket.IsEmpty()) throw std::logic_error("The socket is not removable");
    socket.RemoveGem();
}

}  // namespace Quarn::Item::Gems
