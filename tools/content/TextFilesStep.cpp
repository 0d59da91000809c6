/*
 * Copies the content files that are still unclaimed, keeping their relative paths and exact bytes.
 * Each must pass the UTF-8 check, and YAML and JSON must also parse; a file that fails is reported
 * and left out while the others go on. It relies on the earlier steps having marked their files as
 * consumed.
 */
#include "TextFilesStep.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

namespace Content {

long FirstInvalidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = s[i];
        // The leading bits of the first byte give the sequence length; 0 marks a byte that cannot
        // start one.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > n) return static_cast<long>(i);
        // Keeps the payload bits of the first byte. For E2 82 AC the length is 3 and the mask
        // 0x0F, leaving 2; the loop then makes 0x82 and 0x20AC.
        std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return static_cast<long>(i);
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        // The smallest code that needs each length: C0 80 decodes to 0, below 0x80, and is refused
        // as over-long.
        static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return static_cast<long>(i);
        i += length;
    }
    return -1;
}

void TextFilesStep::Run(BuildContext& context) {
    std::vector<std::filesystem::path> files;
    for (auto& item : std::filesystem::recursive_directory_iterator(context.ContentDir())) {
        if (!item.is_regular_file() || item.path().filename().string().starts_with('.')) continue;
        files.push_back(item.path());
    }
    // Directory order differs between machines; messages and outputs do not.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (context.IsConsumed(file)) continue;
        std::string shown = context.Shown(file);
        std::string bytes = Engine::Files::Read(file);
        if (long bad = FirstInvalidUtf8(bytes); bad >= 0) {
            context.Problems().Problem({shown, 0, ""}, fmt::format("is not UTF-8 text (byte {})", bad));
            continue;
        }
        auto extension = file.extension().string();
        if (extension == ".yaml" || extension == ".yml") {
            try {
                YAML::Load(bytes);
            } catch (const YAML::Exception& e) {
                context.Problems().Problem({shown, e.mark.line + 1, ""}, e.msg);
                continue;
            }
        } else if (extension == ".json") {
            try {
                [[maybe_unused]] auto parsed = nlohmann::json::parse(bytes);
            } catch (const nlohmann::json::exception& e) {
                context.Problems().Problem({shown, 0, ""}, e.what());
                continue;
            }
        }
        context.Write(file.lexically_relative(context.ContentDir()), bytes);
    }
}

}  // namespace Content
