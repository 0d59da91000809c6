/*
 * Finds sound files under the content root, loads them through SDL_mixer and shares them by
 * resource path. Load asks the cache, then resolves the file, then looks for a cached clip of that
 * same file, and decodes only when both lookups fail. The cache holds shared pointers, so clearing
 * it frees the samples of just those clips that nobody else holds.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"

namespace Engine {
namespace {

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip::AudioClip(std::string path, std::filesystem::path file, Mix_Chunk* chunk)
    : path_(std::move(path)), file_(std::move(file)), chunk_(chunk) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

double AudioClip::Length() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk_ || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0) return 0.0;
    // The mixer converts samples to the device's format on loading, so the byte count is read in
    // that format: 16-bit stereo has 4 bytes a frame, and 176400 bytes at 44100 Hz last one
    // second.
    int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<double>(chunk_->alen) / (bytesPerFrame * frequency);
}

std::filesystem::path FindContentFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // Resource paths stay inside the content root.
    std::filesystem::path relative(path);
    // Joining an absolute path would replace the content root instead of extending it.
    if (path.empty() || relative.is_absolute()) return {};
    for (const auto& part : relative)
        if (part == "..") return {};
    std::filesystem::path base = Paths::ContentRoot() / relative;
    std::error_code ec;
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = base;
        // The extension is appended, not swapped: "tap.v2" is tried as "tap.v2.wav".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::filesystem::path file = FindContentFile(path, {".wav", ".ogg"});
    if (file.empty()) {
        ReportMissing("sound", path);
        return nullptr;
    }
    // Another path may name the same file ("sounds/tap" and "sounds/tap.wav").
    for (const auto& [key, cached] : cache)
        if (cached->File() == file) return cached;
    Mix_Chunk* chunk = nullptr;
    if (AudioDevice::IsOpen()) {
        // The file is opened and closed here: the mixer leaves it open when it knows no format for the bytes.
        if (SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb")) {
            chunk = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
        }
        if (!chunk) {
            Log::Error("sound: {} cannot be read: {}", file.string(), Mix_GetError());
            ReportMissing("sound", path);
            return nullptr;
        }
    }
    auto clip = std::make_shared<AudioClip>(std::string(path), file, chunk);
    // Silent clips are not kept: a device opened later loads the samples.
    if (chunk) cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClips::Clear() {
    Cache().clear();
}

}  // namespace Engine
