#pragma once

#include "speech.h"

#include <array>
#include <string_view>

namespace chaman::sounds {

/// A commentator's line: the name of its clip, the Persian that is spoken, and what it means.
struct Phrase {
    std::string_view id;
    std::string_view persian;
    std::string_view meaning;
};

inline constexpr std::array phrases{
    Phrase{"goal", "گل!", "Goal!"},
    Phrase{"what_a_goal", "چه گلی!", "What a goal!"},
    Phrase{"shot", "شوت!", "A shot!"},
    Phrase{"pass", "پاس!", "A pass!"},
    Phrase{"what_a_pass", "چه پاسی!", "What a pass!"},
    Phrase{"hit_the_post", "توپ به تیرک خورد", "The ball has hit the post"},
    Phrase{"what_a_defence", "چه دفاعی!", "What defending!"},
    Phrase{"fine_strike", "ضربه‌ی زیبا", "A beautiful strike"},
    Phrase{"so_close", "نزدیک بود!", "That was close!"},
    Phrase{"good_chance", "فرصت خوبی بود", "That was a good chance"},
    Phrase{"keeper_saves", "دروازه‌بان گرفت!", "The keeper has it!"},
    Phrase{"kick_off", "بازی شروع شد", "The match is under way"},
};

/// The four commentators: clips commentary/1 .. commentary/4.
inline constexpr std::array speakers{
    Speaker{"fa+m3", 48, 160}, // an eager man
    Speaker{"fa+m1", 30, 140}, // a deep, steady man
    Speaker{"fa+f2", 62, 160}, // a woman
    Speaker{"fa+m7", 58, 175}, // a quick, young voice
};

} // namespace chaman::sounds
