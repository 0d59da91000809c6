#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

namespace Quarn::Field {

// The kinds of crop and their fixed figures. They belong to the farm's crops, but item generation and prices need
// them as well, and the items stand below the fields; so the tables live here as plain data, apart from the farm's
// scene objects. The farm's crop takes them over by deriving from this struct (FieldCrop::CropType,
// FieldCrop::CropGrowTimeDict).
struct CropTable {
    // Stored by name in seeds, crops and planted crops. random only asks the generator for a kind.
    ENGINE_NESTED_ENUM(CropType, int, carrot, water_melon, broccoli, corn, sun_flower, pumpkin, none, random)

    // Seconds from planting to harvest, before the season's rate. none and random have no entry.
    static inline const std::map<CropType, std::int64_t> CropGrowTimeDict{
        {CropType::carrot, 18000}, {CropType::water_melon, 54000}, {CropType::broccoli, 36000},
        {CropType::corn, 54000},   {CropType::sun_flower, 10800},  {CropType::pumpkin, 36000},
    };
    // The base of crop prices. random has no entry.
    static inline const std::map<CropType, int> CropTypeValueDict{
        {CropType::carrot, 250},     {CropType::water_melon, 625}, {CropType::broccoli, 475}, {CropType::corn, 625},
        {CropType::sun_flower, 250}, {CropType::pumpkin, 475},     {CropType::none, 1},
    };
    // The template of a growing crop.
    static inline const std::map<CropType, std::string> ChildCropResDict{
        {CropType::carrot, "Prefabs/Field/ChildCarrot"},
        {CropType::water_melon, "Prefabs/Field/ChildWaterMelon"},
        {CropType::broccoli, "Prefabs/Field/ChildBroccoli"},
        {CropType::corn, "Prefabs/Field/ChildCorn"},
        {CropType::sun_flower, "Prefabs/Field/Flower/ChildSunFlower"},
        {CropType::pumpkin, "Prefabs/Field/ChildPumpkin"},
    };
    // The template of a grown crop, which is also the harvested crop item's model.
    static inline const std::map<CropType, std::string> MaturedCropModelDict{
        {CropType::carrot, "Prefabs/Field/MatureCarrot"},
        {CropType::water_melon, "Prefabs/Field/MatureWaterMelon"},
        {CropType::broccoli, "Prefabs/Field/MatureBroccoli"},
        {CropType::corn, "Prefabs/Field/MatureCorn"},
        {CropType::sun_flower, "Prefabs/Field/Flower/MatureSunFlower"},
        {CropType::pumpkin, "Prefabs/Field/MaturePumpkin"},
    };

    // The base worth of a ripe crop of quality 100 and level 1; random has none (std::out_of_range).
    static int CropTypeValue(CropType type);
    // The member of that name, letter case ignored; any other text is an error (std::invalid_argument).
    static CropType GetCropTypeByStr(std::string_view name);
};

}  // namespace Quarn::Field
