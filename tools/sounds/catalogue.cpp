/*
 * Builds the table of clips, pairing a name with a loudness family, a loop flag and a function
 * that makes the samples. Building the table synthesises nothing: sound is made when an entry's
 * function is called with a noise source. The fixed entries come first, then the numbered chants,
 * then a spoken line for each pairing of speaker and phrase.
 */
#include "catalogue.h"

#include "commentary.h"
#include "sounds.h"

namespace chaman::sounds {

namespace {

void addCommentary(std::vector<Entry>& entries) {
    for (std::size_t voice = 0; voice < speakers.size(); ++voice) {
        for (const Phrase& phrase : phrases) {
            const Speaker& speaker = speakers[voice];
            // Voices are numbered from 1 in names but from 0 in the array, so speakers[0] with the
            // id "goal" gives commentary/1/goal. Four speakers and twelve phrases make 48 entries.
            entries.push_back({"commentary/" + std::to_string(voice + 1) + "/" + std::string(phrase.id),
                               family::commentary, false,
                               [&speaker, &phrase](Noise&) { return speak(phrase.persian, speaker); }});
        }
    }
}

} // namespace

std::vector<Entry> catalogue() {
    using namespace family;
    std::vector<Entry> entries{
        {"whistle/start", whistle, false, whistleStart},
        {"whistle/goal", whistle, false, whistleGoal},
        {"whistle/end", whistle, false, whistleEnd},
        {"ball/kick", ball, false, [](Noise& noise) { return kick(0, noise); }},
        {"ball/kick2", ball, false, [](Noise& noise) { return kick(1, noise); }},
        {"ball/kick3", ball, false, [](Noise& noise) { return kick(2, noise); }},
        {"ball/head", ball, false, header},
        {"ball/catch", ball, false, catchBall},
        {"ball/bounce", ball, false, bounce},
        {"ball/post", ball, false, post},
        {"ball/net", ball, false, net},
        {"crowd/bed", crowd, true, crowdBed},
        {"crowd/cheer", crowd, false, cheer},
        {"crowd/groan", crowd, false, groan},
        {"crowd/ooh", crowd, false, ooh},
        {"crowd/applause", crowd, false, applause},
        {"weather/rain", weather, true, rain},
        {"weather/storm", weather, true, heavyRain},
        {"weather/snow", weather, true, snow},
        {"weather/thunder", weather, false, thunder},
        {"ui/click", ui, false, click},
        {"ui/coin", ui, false, coin},
        {"ui/buy", ui, false, buy},
        {"ui/error", ui, false, error},
        {"ui/whoosh", ui, false, whoosh},
        {"ui/countdown", ui, false, countdown},
        {"ui/go", ui, false, go},
        {"music/menu", music, true, menuMusic},
        {"music/match", music, true, matchMusic},
        {"music/trophy", music, true, trophyMusic},
    };
    // The range matches chant(), which throws for a number outside 1 to 5. The lambda copies the
    // number, since the loop variable is gone when it runs.
    for (int number = 1; number <= 5; ++number) {
        entries.push_back(
            {"chant/" + std::to_string(number), crowd, true, [number](Noise& noise) { return chant(number, noise); }});
    }
    addCommentary(entries);
    return entries;
}

} // namespace chaman::sounds
