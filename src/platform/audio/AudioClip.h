#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Engine {

// A sound loaded whole into memory, for effects and short jingles. Without an open device it still knows its file,
// so that a missing sound is found in silent runs too, but it holds no samples.
class AudioClip {
  public:
    AudioClip(std::string path, std::filesystem::path file, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path it was loaded by, e.g. "sounds/coin".
    const std::string& Path() const { return path_; }
    const std::filesystem::path& File() const { return file_; }
    // Seconds; 0 when no device is open.
    double Length() const;
    Mix_Chunk* Chunk() const { return chunk_; }

  private:
    std::string path_;
    std::filesystem::path file_;
    Mix_Chunk* chunk_;
};

// Clips by resource path, relative to the content root, with or without the extension (.wav, then .ogg). Loaded
// clips are cached until the device closes; a missing one is reported as a missing sound each time it is asked for.
class AudioClips {
  public:
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static void Clear();
};

// The file a resource path names under the content root, trying the extensions in order; empty when none exists.
std::filesystem::path FindContentFile(std::string_view path, std::initializer_list<std::string_view> extensions);

}  // namespace Engine
