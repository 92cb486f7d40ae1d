#include "instruments.h"
#include "reverb.h"
#include "sounds.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace chaman::sounds {

namespace {

/// The seven degrees of a Persian mode, in cents above its tonic. 150 and 850 are the quarter-flat koron notes.
using Mode = std::array<float, 7>;
constexpr Mode shur{0, 150, 300, 500, 700, 800, 1000};
constexpr Mode chahargah{0, 150, 400, 500, 700, 850, 1100};
constexpr Mode mahur{0, 200, 400, 500, 700, 900, 1100};

constexpr int rest = 100;

struct Note {
    int degree; ///< Of the mode, 0 the tonic; 7 an octave up, -1 the degree below the tonic.
    int eighths;
};

/// Strokes of the drum, one letter an eighth: D the deep middle, d softer, T the edge, t softer, r the rings alone.
struct Tune {
    Mode mode;
    float tonic;
    double eighth;
    int meter; ///< Eighths in a bar.
    std::vector<Note> melody;
    std::string_view drums;
    std::string_view lastBar;
    bool rings; ///< A frame drum with rings; without them it is the goblet drum.
    String lead;
};

constexpr String bassString{.ringSeconds = 1.2F, .brightness = 0.35F, .courses = 1};
constexpr int tremoloFrom = 3; // eighths: longer notes are held by quick repeated strikes
constexpr int strikesPerEighth = 3;
constexpr float humanSeconds = 0.004F;

float pitchOf(const Tune& tune, int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - 7 * octave;
    return tune.tonic * cents(tune.mode[static_cast<std::size_t>(step)] + 1200.0F * static_cast<float>(octave));
}

void playMelody(Samples& loop, const Tune& tune, Noise& noise) {
    double at = 0;
    int eighth = 0;
    for (const Note& note : tune.melody) {
        const double length = note.eighths * tune.eighth;
        if (note.degree != rest) {
            const float frequency = pitchOf(tune, note.degree);
            const bool downbeat = eighth % tune.meter == 0;
            const int strikes = note.eighths >= tremoloFrom ? note.eighths * strikesPerEighth : 1;
            for (int strike = 0; strike < strikes; ++strike) {
                const float velocity = strikes > 1 ? noise.between(0.35F, 0.5F) : (downbeat ? 0.9F : 0.75F);
                const double when = at + strike * tune.eighth / strikesPerEighth + noise.white() * humanSeconds;
                mixWrapped(loop, pluck(frequency, velocity, length + tune.lead.ringSeconds, tune.lead, noise), when);
            }
            if (downbeat) { // the same note an octave down gives the line a body
                mixWrapped(loop, pluck(frequency / 2, 0.4F, length + 1, tune.lead, noise), at);
            }
        }
        at += length;
        eighth += note.eighths;
    }
}

/// One bar of the drum from `start`, a stroke an eighth.
void playDrumBar(Samples& loop, const Tune& tune, std::string_view strokes, double start, Noise& noise) {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const double when = start + static_cast<double>(i) * tune.eighth + noise.white() * humanSeconds;
        const char stroke = strokes[i];
        const float velocity = std::isupper(static_cast<unsigned char>(stroke)) ? 1.0F : 0.6F;
        if (stroke == 'D' || stroke == 'd') {
            mixWrapped(loop, drumLow(tune.rings ? 80.0F : 110.0F, velocity, noise), when);
        } else if (stroke == 'T' || stroke == 't') {
            mixWrapped(loop, drumEdge(velocity, noise), when, 0.6F);
        }
        if (tune.rings && stroke != '.') {
            mixWrapped(loop, rings(stroke == 'r' ? 0.5F : velocity, noise), when, 0.35F);
        }
    }
}

void playBassAndDrums(Samples& loop, const Tune& tune, int bars, Noise& noise) {
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * tune.meter * tune.eighth;
        // The tonic and its fifth, low, like the open strings of a long-necked lute.
        mixWrapped(loop, pluck(pitchOf(tune, -7) / 2, 0.9F, 1.5, bassString, noise), start);
        const int halfBar = tune.meter / 2;
        mixWrapped(loop, pluck(pitchOf(tune, -3) / 2, 0.7F, 1.2, bassString, noise), start + halfBar * tune.eighth);
        playDrumBar(loop, tune, bar == bars - 1 ? tune.lastBar : tune.drums, start, noise);
    }
}

Samples play(const Tune& tune, Noise& noise) {
    int eighths = 0;
    for (const Note& note : tune.melody) {
        eighths += note.eighths;
    }
    if (eighths % tune.meter != 0) {
        throw std::logic_error("a tune must fill its last bar");
    }
    Samples loop = silence(eighths * tune.eighth);
    playMelody(loop, tune, noise);
    playBassAndDrums(loop, tune, eighths / tune.meter, noise);
    return loopReverb(loop, 1, 0.25F);
}

constexpr String santur{.ringSeconds = 2.2F, .brightness = 0.8F, .courses = 2, .detuneCents = 3};
constexpr String tar{.ringSeconds = 1.3F, .brightness = 0.6F, .courses = 2, .detuneCents = 2};

} // namespace

// A gentle 6/8 in Shur on G, its second degree quarter-flat.
Samples menuMusic(Noise& noise) {
    const Tune tune{shur,
                    392.0F,
                    0.2,
                    6,
                    {{0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 3},  {3, 1}, {2, 1},  {3, 1},                 // bars 1-2
                     {2, 2}, {1, 1}, {2, 1}, {1, 1}, {0, 1},  {1, 3}, {-1, 3},                         // 3-4
                     {0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 2},  {5, 1}, {4, 2},  {3, 1},                 // 5-6
                     {2, 1}, {3, 1}, {2, 1}, {1, 1}, {2, 1},  {1, 1}, {0, 6},                          // 7-8
                     {4, 2}, {5, 1}, {6, 2}, {5, 1}, {7, 3},  {6, 1}, {5, 1},  {4, 1},                 // 9-10
                     {5, 2}, {4, 1}, {3, 2}, {2, 1}, {3, 3},  {4, 3},                                  // 11-12
                     {5, 1}, {4, 1}, {3, 1}, {4, 1}, {3, 1},  {2, 1}, {3, 2},  {2, 1}, {1, 2}, {2, 1}, // 13-14
                     {1, 1}, {2, 1}, {1, 1}, {0, 1}, {-1, 1}, {1, 1}, {0, 6}},                         // 15-16
                    "D.t.tr",
                    "DtDtTT",
                    true,
                    santur};
    return play(tune, noise);
}

// A running 4/4 in Chahargah on A, with its two quarter-flat degrees, on the goblet drum.
Samples matchMusic(Noise& noise) {
    const Tune tune{chahargah,
                    440.0F,
                    0.19,
                    8,
                    {{0, 1}, {2, 1},    {4, 1}, {2, 1}, {3, 1},  {2, 1}, {1, 1},  {0, 1}, // bar 1
                     {1, 2}, {2, 2},    {1, 1}, {0, 1}, {-1, 2},                          // 2
                     {0, 1}, {2, 1},    {4, 1}, {5, 1}, {4, 1},  {3, 1}, {2, 1},  {3, 1}, // 3
                     {4, 4}, {4, 1},    {5, 1}, {4, 1}, {3, 1},                           // 4
                     {4, 1}, {5, 1},    {6, 1}, {7, 1}, {6, 1},  {5, 1}, {4, 1},  {5, 1}, // 5
                     {4, 2}, {3, 1},    {2, 1}, {3, 2}, {2, 2},                           // 6
                     {1, 1}, {2, 1},    {3, 1}, {4, 1}, {3, 1},  {2, 1}, {1, 1},  {2, 1}, // 7
                     {0, 6}, {rest, 2},                                                   // 8
                     {7, 2}, {6, 1},    {5, 1}, {6, 2}, {5, 1},  {4, 1},                  // 9
                     {5, 2}, {4, 1},    {3, 1}, {4, 2}, {3, 1},  {2, 1},                  // 10
                     {3, 1}, {2, 1},    {1, 1}, {2, 1}, {1, 1},  {0, 1}, {-1, 1}, {1, 1}, // 11
                     {0, 8}},                                                             // 12
                    "D.t.DDt.",
                    "DtDtDDTT",
                    false,
                    tar};
    return play(tune, noise);
}

// A festive 6/8 in Mahur on F, bright as a wedding.
Samples trophyMusic(Noise& noise) {
    const Tune tune{mahur,
                    349.2F,
                    0.18,
                    6,
                    {{0, 1}, {2, 1}, {4, 1}, {7, 2},  {4, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 3}, // bars 1-2
                     {1, 1}, {2, 1}, {3, 1}, {4, 2},  {2, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 3}, // 3-4
                     {4, 1}, {5, 1}, {6, 1}, {7, 2},  {6, 1}, {5, 1}, {6, 1}, {5, 1}, {4, 3}, // 5-6
                     {3, 1}, {4, 1}, {5, 1}, {4, 1},  {3, 1}, {2, 1}, {1, 3}, {4, 3},         // 7-8
                     {7, 2}, {9, 1}, {8, 2}, {7, 1},  {6, 1}, {7, 1}, {6, 1}, {5, 3},         // 9-10
                     {4, 1}, {5, 1}, {6, 1}, {7, 2},  {4, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 3}, // 11-12
                     {3, 1}, {4, 1}, {5, 1}, {4, 1},  {3, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 1},
                     {2, 1}, {1, 1}, {0, 1},                   // 13-14
                     {1, 2}, {2, 1}, {1, 2}, {-1, 1}, {0, 6}}, // 15-16
                    "D.tDt.",
                    "DtDtTT",
                    true,
                    santur};
    return play(tune, noise);
}

} // namespace chaman::sounds
