// Checks tunes, and renders them for listening and measuring:
//   hm_tune check FILE.tune...
//   hm_tune render FILE.tune OUT.wav [LOOPS]
//   hm_tune midi FILE.tune OUT.mid
//   hm_tune play CONTENT_DIR PATH [SECONDS [FADE]]   plays music, or a sound with a "sounds/" path, on the device
#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Midi.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/Tune.h"
#include "platform/audio/TuneRenderer.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"

namespace {

// Reads the whole file in binary mode, so the parser gets its bytes unchanged, and passes the file
// name along with the text. A file that can't be opened throws, which main turns into a message
// and status 1.
Engine::Tune Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Engine::ParseTune(text.str(), file);
}

// Each branch tests the argument count along with the command, and argc includes the program name,
// so "render a.tune b.wav" has argc 4. A known command with a wrong count therefore falls through
// to the usage text and status 2.
int Run(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc > 2) {
        for (int i = 2; i < argc; ++i) {
            // An exception here ends the whole run, so files after the failing one are not
            // checked.
            Engine::Tune tune = Load(argv[i]);
            // loopStart is in ticks: 200 ticks at 0.01 s each print as 2.0 s.
            fmt::print("{}: {} tracks, {:.1f} s, loop from {:.1f} s\n", argv[i], tune.tracks.size(),
                       tune.LengthSeconds(), tune.loopStart * tune.SecondsPerTick());
        }
        return 0;
    }
    if (command == "render" && (argc == 4 || argc == 5)) {
        // A count that isn't a number makes stoi throw, before the tune is loaded.
        int loops = argc == 5 ? std::stoi(argv[4]) : 1;
        Engine::RenderedAudio audio = Engine::RenderTune(Load(argv[2]), loops);
        if (!Engine::WriteWav(argv[3], audio)) throw std::runtime_error(std::string(argv[3]) + ": cannot be written");
        fmt::print("{}: {:.2f} s\n", argv[3], audio.Seconds());
        return 0;
    }
    if (command == "midi" && argc == 4) {
        auto bytes = Engine::TuneToMidi(Load(argv[2]));
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also leaves the stream false, giving status 1 with no message.
        return out ? 0 : 1;
    }
    if (command == "play" && argc >= 4 && argc <= 6) {
        Engine::Paths::SetContentRoot(argv[2]);
        std::string path = argv[3];
        double seconds = argc >= 5 ? std::stod(argv[4]) : 10.0;
        float fade = argc == 6 ? std::stof(argv[5]) : 0.0f;
        if (Engine::AudioDevice::Open() == Engine::AudioOutput::None) return 1;
        Engine::Object& speaker = Engine::Object::Create("speaker");
        // rfind from position 0 can match only at the start, so "music/sounds/x" goes to the music
        // player.
        if (path.rfind("sounds/", 0) == 0) {
            speaker.AddComponent<Engine::AudioSource>().PlayOneShot(path);
        } else if (!speaker.AddComponent<Engine::MusicPlayer>().Play(path, fade)) {
            return 1;
        }
        constexpr double kFrame = 1.0 / 60;
        // Time is counted in frames, not read from a clock: 10 seconds is about 600 steps, each
        // sleeping 16 ms because the cast drops the fraction of 16.67.
        for (double t = 0; t < seconds; t += kFrame) {
            Engine::World::Get().Frame(kFrame);
            SDL_Delay(static_cast<Uint32>(kFrame * 1000));
        }
        // The fade-out comes on top of the requested seconds. A fade of 0.5 waits 600 ms, the last
        // 100 as a margin, and the world gets no frames meanwhile.
        if (auto* music = speaker.GetComponent<Engine::MusicPlayer>(); music && fade > 0) {
            music->Stop(fade);
            SDL_Delay(static_cast<Uint32>(fade * 1000 + 100));
        }
        Engine::World::Get().Reset();
        Engine::AudioDevice::Close();
        return 0;
    }
    std::fputs(
        "usage: hm_tune check FILE.tune... | render FILE.tune OUT.wav [LOOPS] | midi FILE.tune OUT.mid | play DIR PATH "
        "[S [FADE]]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
