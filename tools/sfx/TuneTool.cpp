// Checks tunes, and renders them for listening and measuring:
//   hm_tune check FILE.tune...
//   hm_tune render FILE.tune OUT.wav [LOOPS]
//   hm_tune midi FILE.tune OUT.mid
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/audio/Midi.h"
#include "platform/audio/Tune.h"
#include "platform/audio/TuneRenderer.h"

namespace {

Engine::Tune Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Engine::ParseTune(text.str(), file);
}

int Run(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc > 2) {
        for (int i = 2; i < argc; ++i) {
            Engine::Tune tune = Load(argv[i]);
            fmt::print("{}: {} tracks, {:.1f} s, loop from {:.1f} s\n", argv[i], tune.tracks.size(),
                       tune.LengthSeconds(), tune.loopStart * tune.SecondsPerTick());
        }
        return 0;
    }
    if (command == "render" && (argc == 4 || argc == 5)) {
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
        return out ? 0 : 1;
    }
    std::fputs("usage: hm_tune check FILE.tune... | render FILE.tune OUT.wav [LOOPS] | midi FILE.tune OUT.mid\n",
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
