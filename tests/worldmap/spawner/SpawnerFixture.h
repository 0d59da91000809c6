/*
 * Gives each spawner test an empty world, a virtual clock at kNow and data folders of its own, and
 * reads the map table back as text. SetUp ends in UseFolder, which switches the data folder and
 * makes the map table there. Gen() adds the spawner only when a test first asks for it and keeps
 * the same one across folders.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/db/DBHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/io/TempFolder.h"
#include "platform/text/Localization.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/spawner/MapItemGen.h"

// /proc/self/exe is Linux's link to the running binary, so build/tests/x leads to build/content
// whatever the working directory.
inline std::filesystem::path SpawnerBuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

// A spawner on a fresh world and data folder, its clock at a fixed second, with the content's word lists.
class SpawnerTest : public testing::Test {
  protected:
    static constexpr std::int64_t kNow = 1'767'225'600;  // 2026-01-01 00:00 UTC

    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kNow);
        Engine::Paths::SetContentRoot(SpawnerBuiltContent());
        Engine::Localization::SetCurrent(Engine::Language::English);
        UseFolder(folderA_);
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    void UseFolder(TempFolder& folder) {
        Engine::Paths::SetDataDir(folder.Path());
        // The cache sits in a singleton and would outlive the switch, so areas kept for the old
        // folder could answer for the new one.
        Quarn::WorldMap::Areas::MapAreaQueryService::Instance().ClearCache();
        MapItemGen::InitMapObjectTable();
    }
    MapItemGen& Gen() {
        if (!gen_) gen_ = &Engine::Object::Create("Manager").AddComponent<MapItemGen>();
        return *gen_;
    }
    // Every row but its id, in table order.
    static std::vector<std::vector<std::string>> Rows() {
        return DBHelper::Read(DBHelper::MapDBPath(),
                              "select type, json, lat, lon, seed, expire_time from map_object order by id", {}, 6);
    }
    // One seed of each period the server issues, all valid at kNow.
    static std::vector<SeedInfo> Seeds() {
        std::vector<SeedInfo> seeds;
        // Neighbouring seeds lie 102,261,126 apart, more than the 99,999,999 a cell's digits can
        // add, so cells of two periods never get the same seed.
        std::int32_t s = 123'456'789;
        for (int period : {600, 3600, 86400, 604800, 2592000})
            seeds.emplace_back(std::to_string(period), s += 102'261'126, static_cast<std::int32_t>(kNow + period));
        return seeds;
    }

    TempFolder folderA_;
    TempFolder folderB_;
    MapItemGen* gen_ = nullptr;
};
