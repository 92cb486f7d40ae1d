// Writes every sound of the game into a folder as Ogg Vorbis, then decodes each file again and checks what the
// player will hear: nothing clips, loops have no seam, and all of it stays small.
//
//     sound_generator FOLDER [NAME-PREFIX]

#include "catalogue.h"
#include "levels.h"
#include "loops.h"
#include "ogg.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace chaman::sounds {

namespace {

constexpr float ceilingDb = -4; // Vorbis may overshoot a little; the decoded peak must stay near -3 dBFS
constexpr float clipsAboveDb = -1;
constexpr float seamLimit = 4;
constexpr std::uintmax_t budgetBytes = 4 << 20;

std::uint64_t seedOf(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a: a clip keeps its sound when others are added
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ULL;
    }
    return hash;
}

/// Makes, writes and checks one clip; false if the check fails.
bool generate(const Entry& entry, const std::filesystem::path& folder, std::uintmax_t& bytes) {
    Noise noise(seedOf(entry.name));
    Samples samples = entry.make(noise);
    if (!entry.loop) {
        trimTail(samples);
    }
    level(samples, entry.family.loudnessDb, ceilingDb);
    const std::filesystem::path path = folder / (entry.name + ".ogg");
    writeOgg(path, samples, entry.family.vorbisQuality);

    const Samples heard = readOgg(path);
    const float peakDb = toDecibels(peak(heard));
    // The seam is measured as made and as heard: the codec's noise at the two ends may open one a little.
    const float seam = entry.loop ? std::max(seamJump(samples), seamJump(heard)) : 0;
    const std::uintmax_t size = std::filesystem::file_size(path);
    bytes += size;
    const bool good = peakDb < clipsAboveDb && seam < seamLimit && heard.size() == samples.size();
    std::printf("%-32s %6.2f s  peak %6.1f dB  loud %6.1f dB  %s%5.1f  %6.1f KiB%s\n", entry.name.c_str(),
                seconds(heard.size()), peakDb, toDecibels(loudness(heard)), entry.loop ? "seam " : "     ", seam,
                static_cast<double>(size) / 1024, good ? "" : "  FAULT");
    return good;
}

} // namespace

} // namespace chaman::sounds

int main(int argc, char** argv) {
    using namespace chaman::sounds;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [NAME-PREFIX]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string_view prefix = argc == 3 ? argv[2] : "";
    bool good = true;
    std::uintmax_t bytes = 0;
    try {
        for (const Entry& entry : catalogue()) {
            if (entry.name.starts_with(prefix)) {
                good = generate(entry, folder, bytes) && good;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%.1f KiB in all\n", static_cast<double>(bytes) / 1024);
    if (bytes > budgetBytes) {
        std::fprintf(stderr, "The sounds are over their budget of %ju KiB\n", budgetBytes / 1024);
        good = false;
    }
    return good ? 0 : 1;
}
