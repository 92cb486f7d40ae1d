#include "loops.h"
#include "reverb.h"
#include "sounds.h"
#include "voice.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace chaman::sounds {

namespace {

/// A sung syllable of a chant, placed on the chant's grid of slots (a slot is half a beat).
struct Word {
    int slot;
    int slots;
    Vowel vowel;
    int semitone; ///< Above the crowd's note.
};

struct Chant {
    double slotSeconds;
    std::string_view claps; ///< One letter a slot: x claps. Its length is the loop's.
    std::vector<Word> words;
};

constexpr float crowdNote = 185; // F#3, where a stand of men sings comfortably
constexpr int clappers = 30;
constexpr int clapTakes = 6;
constexpr float clapGain = 0.35F;
constexpr float voiceGain = 4; // the words are what tells one chant from another
constexpr float roarGain = 0.05F;

const std::array<Chant, 5>& chants() {
    using namespace vowel;
    static const std::array<Chant, 5> table{
        // Three claps, then the name of the country.
        Chant{0.25, "x.x.x.......x...x.x.x.......x...", {{6, 1, i, 4}, {7, 4, a, 0}, {22, 1, i, 4}, {23, 4, a, 0}}},
        // A clap on every beat under a marching tune.
        Chant{0.25,
              "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.",
              {{0, 2, o, 0},
               {2, 2, e, 4},
               {4, 2, o, 7},
               {6, 4, e, 4},
               {16, 2, o, 0},
               {18, 2, e, 4},
               {20, 2, o, 7},
               {22, 2, e, 9},
               {24, 6, e, 7}}},
        // Three, three and two, and a sung "ya-la" riding on it.
        Chant{0.2,
              "x..x..x.x..x..x.x..x..x.x..x..x.x.x.x.x.",
              {{0, 2, a, 0},
               {3, 2, a, 3},
               {6, 2, a, 5},
               {8, 4, a, 3},
               {16, 2, a, 0},
               {19, 2, a, 3},
               {22, 2, a, 7},
               {24, 4, a, 5}}},
        // A slow line, then clapping that gathers speed.
        Chant{0.25, "................x...x...x.x.xxxx", {{0, 4, u, 0}, {4, 4, i, 5}, {8, 7, o, 3}, {30, 2, e, 7}}},
        // Call and answer: "hey", "ho", with claps in between.
        Chant{0.25,
              "..x...x...x.x.x...x...x...x.x.x.",
              {{0, 2, e, 7}, {4, 2, o, 2}, {8, 2, e, 7}, {16, 2, e, 7}, {20, 2, o, 2}, {24, 2, e, 9}, {26, 3, o, 4}}},
    };
    return table;
}

} // namespace

Samples chant(int number, Noise& noise) {
    if (number < 1 || number > static_cast<int>(chants().size())) {
        throw std::out_of_range("there are five chants");
    }
    const Chant& chant = chants()[static_cast<std::size_t>(number - 1)];
    const double length = chant.slotSeconds * static_cast<double>(chant.claps.size());
    Samples loop = silence(length);

    std::vector<Samples> claps;
    claps.reserve(clapTakes);
    for (int i = 0; i < clapTakes; ++i) {
        claps.push_back(crowdClap(noise, clappers, 0.04));
    }
    for (std::size_t slot = 0; slot < chant.claps.size(); ++slot) {
        if (chant.claps[slot] == 'x') {
            mixWrapped(loop, claps[static_cast<std::size_t>(noise.below(clapTakes))],
                       chant.slotSeconds * static_cast<double>(slot), clapGain);
        }
    }
    std::vector<Syllable> line;
    for (const Word& word : chant.words) {
        line.push_back({word.slot * chant.slotSeconds, word.slots * chant.slotSeconds, word.vowel,
                        crowdNote * cents(100.0F * static_cast<float>(word.semitone))});
    }
    mixWrapped(loop, crowdSing(line, {.people = 30, .spreadCents = 50, .lateness = 0.05}, noise), 0, voiceGain);
    mixWrapped(loop, roarLoop(length, noise), 0, roarGain);
    return loopReverb(loop, 2, 0.45F);
}

} // namespace chaman::sounds
