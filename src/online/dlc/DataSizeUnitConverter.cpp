/*
 * Picks the largest unit up to G that fits the byte count and writes the truncated number with it.
 */
#include "online/dlc/DataSizeUnitConverter.h"

namespace Quarn::QuarnDLC {

DataSizeUnitConverter::DataSizeUnitConverter(std::int64_t size) : convertedSizeNum_(size) {
    if (size < 1000) return;
    convertedSizeNum_ = size / 1000;
    unit_ = SizeUnit::K;
    // A larger unit overwrites the smaller: 2,500,000 is first 2500 K, then 2 M, while 999,999
    // stays 999 K.
    if (size > 999'999) {
        convertedSizeNum_ = size / 1'000'000;
        unit_ = SizeUnit::M;
    }
    if (size > 999'999'999) {
        convertedSizeNum_ = size / 1'000'000'000;
        unit_ = SizeUnit::G;
    }
}

std::string DataSizeUnitConverter::ToString() const {
    std::string text = std::to_string(convertedSizeNum_);
    if (unit_ != SizeUnit::None) text += Engine::EnumName(unit_);
    return text + "B";
}

}  // namespace Quarn::QuarnDLC
