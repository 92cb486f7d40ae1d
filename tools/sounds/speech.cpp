/*
 * Turns a line of text into a trimmed voice clip by way of the espeak-ng program. `speak` reserves
 * a temporary file, has `runSynthesiser` fill it and wait for the end, and reads it with
 * `readWave`. The samples are then resampled to the generator's rate, trimmed, filtered and faded,
 * in that order. Failures are thrown as exceptions, and the temporary file is removed on either
 * path.
 */
#include "speech.h"

#include "filters.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace chaman::sounds {

namespace {

// Share of full scale, about -40 dB, under which the ends of a recording count as silence.
constexpr float silentBelow = 0.01F;
constexpr double keptPadding = 0.02;
// Input samples used on each side of an output sample; more would give a sharper cutoff and take
// longer.
constexpr int sincTaps = 16;

// Starts from the last byte, the most significant, so the bytes 34 12 (hex) give 0x1234. `at`
// throws if the field runs past the end of the file.
std::uint32_t readLittle(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

struct Wave {
    Samples samples;
    int rate;
};

/// Reads the 16-bit mono wave file that espeak-ng writes.
Wave readWave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE") {
        throw std::runtime_error("espeak-ng wrote no wave file");
    }
    Wave wave{{}, 0};
    // Walks the RIFF chunks, each a four-letter name, a four-byte size and a body; unknown chunks
    // are skipped by their size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::size_t size = readLittle(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (readLittle(bytes, body, 2) != 1 || readLittle(bytes, body + 2, 2) != 1 ||
                readLittle(bytes, body + 14, 2) != 16) {
                throw std::runtime_error("espeak-ng wrote a wave that is not 16-bit mono");
            }
            wave.rate = static_cast<int>(readLittle(bytes, body + 4, 4));
        } else if (id == "data") {
            // The size in the header may reach past the file, so the end is held to the bytes
            // really there.
            const std::size_t end = std::min(bytes.size(), body + size);
            for (std::size_t i = body; i + 1 < end; i += 2) {
                // The cast to 16 bits restores the sign: 0xFFFF becomes -1, and the result lies in
                // [-1, 1).
                wave.samples.push_back(static_cast<float>(static_cast<std::int16_t>(readLittle(bytes, i, 2))) / 32768);
            }
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte: a body of
        // 5 bytes takes 6.
        at = body + size + (size & 1);
    }
    // A rate of 0 would make the ratio in `resample` 0, and its output length is a division by
    // that ratio.
    if (wave.rate <= 0) {
        throw std::runtime_error("espeak-ng wrote a wave with no format");
    }
    return wave;
}

/// Band-limited interpolation with a Hann-windowed sinc.
Samples resample(const Samples& in, int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    // When the rate goes down, the cutoff drops with it so that high tones do not fold back as
    // false ones: from 48000 to 24000 the ratio is 2 and the cutoff 0.475 of the input's band.
    const double cutoff = std::min(1.0, 1 / ratio) * 0.95;
    Samples out(static_cast<std::size_t>(static_cast<double>(in.size()) / ratio));
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double centre = static_cast<double>(n) * ratio;
        // The 32 taps straddle the centre: for 10.5 they run from -5 to 26. Those outside the
        // input count as silence.
        const auto first = static_cast<long>(centre) - sincTaps + 1;
        double sum = 0;
        for (long k = first; k < first + 2 * sincTaps; ++k) {
            if (k < 0 || k >= static_cast<long>(in.size())) {
                continue;
            }
            const double x = centre - static_cast<double>(k);
            const double sinc = x == 0 ? 1 : std::sin(pi * cutoff * x) / (pi * cutoff * x);
            const double window = 0.5 + 0.5 * std::cos(pi * x / sincTaps);
            sum += in[static_cast<std::size_t>(k)] * cutoff * sinc * window;
        }
        out[n] = static_cast<float>(sum);
    }
    return out;
}

// Cuts the quiet ends but keeps 20 ms around the voice, so soft onsets survive. If nothing reaches
// the threshold, at most 20 ms of the end remains.
Samples trimmed(const Samples& in) {
    std::size_t first = 0;
    while (first < in.size() && std::abs(in[first]) < silentBelow) {
        ++first;
    }
    std::size_t last = in.size();
    while (last > first && std::abs(in[last - 1]) < silentBelow) {
        --last;
    }
    const auto pad = static_cast<std::size_t>(frames(keptPadding));
    first = first > pad ? first - pad : 0;
    last = std::min(in.size(), last + pad);
    return {in.begin() + static_cast<long>(first), in.begin() + static_cast<long>(last)};
}

/// Runs espeak-ng directly, with no shell between, so that no text can be taken for a command.
void runSynthesiser(std::vector<std::string> arguments) {
    // These pointers lead into `arguments`, which is taken by value and so stays alive and
    // writable until the child has been started.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("espeak-ng is not installed: tools/install-packages espeak-ng");
    }
    int status = 0;
    // Waiting here ensures that the wave file is complete before it is read; a child ended by a
    // signal counts as a failure too.
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("espeak-ng failed");
    }
}

} // namespace

Samples speak(std::string_view text, const Speaker& speaker) {
    std::string path = (std::filesystem::temp_directory_path() / "chaman-speech-XXXXXX").string();
    // Replaces the X's in `path` with a unique name and creates the file. Only the name is needed,
    // so the handle is closed at once.
    const int handle = mkstemp(path.data());
    if (handle < 0) {
        throw std::runtime_error("cannot make a temporary file");
    }
    close(handle);
    try {
        runSynthesiser({"espeak-ng", "-v", std::string(speaker.voice), "-p", std::to_string(speaker.pitch), "-s",
                        std::to_string(speaker.speed), "-w", path, std::string(text)});
        const Wave wave = readWave(path);
        std::remove(path.c_str());
        Samples voice = trimmed(resample(wave.samples, wave.rate, sampleRate));
        filter(voice, highpass(90)); // nothing a commentator says lies below it, only rumble
        // The fades come last, because the filter could otherwise leave the ends away from zero,
        // which would click.
        fadeIn(voice, 0.005);
        fadeOut(voice, 0.02);
        return voice;
    } catch (...) {
        std::remove(path.c_str());
        throw;
    }
}

} // namespace chaman::sounds
