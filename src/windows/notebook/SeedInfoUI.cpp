/*
 * Lists the planted seeds from the plant database in five reusable frames, one page at a time.
 * Opening the page or turning it ends in BuildList, which reloads seeds_ and fills the frames from
 * pageIndex_. OnDetailButton resolves a tap against that same seeds_ list, so it means the row
 * last drawn. The avatar is looked up anew each time, and without it distances, buttons and the
 * arrow are left out.
 */
#include "windows/notebook/SeedInfoUI.h"

#include <fmt/format.h>

#include <cmath>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Label.h"
#include "windows/notebook/NoteUI.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/avatar/PlayerAvatar.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

// ReadSeeds takes the columns of a "select *" by position, row[0] to row[7], so this count and the
// table's column order must agree with the indices there.
constexpr int kPlantColumns = 8;

void PageSound() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
}

// The avatar of the world map; the house and the fields have none.
Engine::Object* MapAvatar() {
    // A MapItemGen in the world is what marks the map. Without one the result is null, which
    // callers take as no distance and no arrow.
    if (!Engine::World::Get().FindObjectOfType<MapItemGen>()) return nullptr;
    return Engine::World::Get().Find(PlayerAvatar::kObjectName);
}

// Seed minus avatar on the ground plane, height left out. The y of the result holds the difference
// along world z.
glm::dvec2 Offset(const SeedInfoUI::SeedInfo& seed, const Engine::Object& avatar) {
    const glm::dvec2 at = Quarn::WorldMap::Areas::MapAreaUtil::ToWorld(seed.lat, seed.lon);
    const glm::vec3 me = avatar.Position();
    return {at.x - me.x, at.y - me.z};
}

}  // namespace

std::vector<SeedInfoUI::SeedInfo> SeedInfoUI::ReadSeeds() {
    std::vector<SeedInfo> seeds;
    if (!DBHelper::HasTable(DBHelper::PlantDBPath(), "plant")) return seeds;
    for (const auto& row : DBHelper::Read(DBHelper::PlantDBPath(), "select * from plant", {}, kPlantColumns)) {
        SeedInfo seed;
        seed.dbID = std::atoi(row[0].c_str());
        // A type name that doesn't parse becomes none, and the row still keeps its place in the
        // list.
        seed.seedType = Engine::ParseEnum<G::SeedType>(row[1], true).value_or(G::SeedType::none);
        seed.json = row[2];
        seed.lat = std::strtof(row[3].c_str(), nullptr);
        seed.lon = std::strtof(row[4].c_str(), nullptr);
        seed.mapObjID = std::atoi(row[5].c_str());
        seed.expireTime = std::atoi(row[6].c_str());
        seed.isMature = row[7] == "1";
        Engine::Log::Info("seed Type={0}", row[1]);
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

std::string SeedInfoUI::RowText(const SeedInfo& seed, std::optional<double> distanceUnits) {
    std::string name;
    if (seed.seedType == G::SeedType::house) {
        name = Utility::Translate("Item/house_seed", true);
    } else if (seed.seedType == G::SeedType::chest) {
        name = Utility::Translate("Item/chest_seed", true);
    } else {
        name = std::string(Engine::EnumName(seed.seedType));
        Engine::Log::Error("種の名前が設定されていません");
    }
    const std::string growth = Utility::Translate(seed.isMature ? "etc/grown" : "etc/growing", true);
    if (!distanceUnits) return fmt::format("{} {}", name, growth);
    // One world unit counts as a metre: 1234 units print as 1.2km.
    return fmt::format("{} {} {:.1f}km", name, growth, *distanceUnits / 1000.0);
}

// Turns the angle counted from +x towards +z into a yaw that is 0 along +z and 90 along +x. For dx
// 0, dz 10 atan2 gives 90 and the yaw is 0; for dx 10, dz 0 it gives 0 and the yaw is 90. An
// offset of almost nothing has no direction and gets a fixed 90.
float SeedInfoUI::ArrowYaw(double dx, double dz) {
    const double d = std::sqrt(dx * dx + dz * dz);
    if (d <= 0.00001) return 90.0f;
    const double degrees = std::atan2(dz / d, dx / d) * 180.0 / 3.14159265358979323846;
    return static_cast<float>(-(degrees - 90.0));
}

void SeedInfoUI::OnEnable() {
    pageIndex_ = 0;
    BuildList();
}

void SeedInfoUI::BuildList() {
    seeds_ = ReadSeeds();
    const int count = static_cast<int>(seeds_.size());
    Engine::Object* avatar = MapAvatar();
    for (int r = 0; r < kPlantFrameNum; ++r) {
        Engine::Object* frame = planFrameList[static_cast<std::size_t>(r)].Get();
        if (!frame) continue;
        // Index into the whole list: frame 2 of page 1 shows seed 1 * 5 + 2 = 7. Frames past the
        // end are hidden.
        const int p = pageIndex_ * kPlantFrameNum + r;
        frame->SetActive(p < count);
        if (p >= count) continue;
        const SeedInfo& seed = seeds_[static_cast<std::size_t>(p)];
        std::optional<double> distance;
        if (avatar) {
            const glm::dvec2 d = Offset(seed, *avatar);
            distance = std::sqrt(d.x * d.x + d.y * d.y);
        }
        if (Engine::Object* text = frame->FindDeep("QuestTitleText"))
            text->GetComponent<Engine::Ui::Label>()->SetText(RowText(seed, distance));
        // Without a map there is nothing to point at.
        if (Engine::Object* show = frame->FindDeep("Button")) show->SetActive(avatar != nullptr);
    }
    // With 10 seeds, page 0 gives 5 < 10 and page 1 gives 10 < 10, so NextButton stops there.
    hasNextPage_ = pageIndex_ * kPlantFrameNum + kPlantFrameNum < count;
    // An empty list reads "1 / 1", since -1 / 5 truncates to 0.
    if (auto* label = pageText ? pageText->GetComponent<Engine::Ui::Label>() : nullptr)
        label->SetText(fmt::format("{} / {}", pageIndex_ + 1, (count - 1) / kPlantFrameNum + 1));
}

void SeedInfoUI::NextButton() {
    if (!hasNextPage_) return;
    PageSound();
    ++pageIndex_;
    BuildList();
}

void SeedInfoUI::BackButton() {
    if (pageIndex_ <= 0) return;
    PageSound();
    --pageIndex_;
    BuildList();
}

void SeedInfoUI::OnDetailButton(int frameIndex) {
    // The unsigned cast turns a negative index into a huge one, so the single bounds check below
    // covers both ends.
    const std::size_t p = static_cast<std::size_t>(pageIndex_ * kPlantFrameNum + frameIndex);
    Engine::Object* avatar = MapAvatar();
    if (p >= seeds_.size() || !avatar) return;
    const glm::dvec2 d = Offset(seeds_[p], *avatar);
    Engine::Object* arrow = Engine::Templates::Instantiate(kArrowTemplate);
    if (arrow) {
        arrow->SetPosition(avatar->Position() + glm::vec3(0, kArrowHeight, 0));
        arrow->SetEulerAngles({0, ArrowYaw(d.x, d.y), 0});
        Engine::Object::Destroy(*arrow, kArrowSeconds);
    }
    if (auto* note = noteUI ? noteUI->GetComponent<NoteUI>() : nullptr) note->CloseUI();
}
