/*
 * Builds the list of save keys to damage and overwrites them in a store with values out of the
 * ordinary. The key list is expanded from compact tables of numbered families, single names and
 * word pairs, then can be merged with what a store already holds. A caller passes such a list to
 * the filling function, which settles on a kind of junk per key and hands it to one writer.
 */
#include "playtest/junk_save.h"

#include "platform/scene/random.h"

#include <array>
#include <limits>
#include <set>

namespace chaman {

namespace {

// A run of keys numbered from 1 to `last` inclusive, with the number between `before` and `after`:
// {"B", "C", 10} stands for B1C to B10C, and an empty `after` leaves the number at the end.
struct Family {
    std::string_view before;
    std::string_view after;
    int last;
};

constexpr std::array<Family, 20> families{{
    {"BallCard", "", 10},    {"BeardCard", "", 5},    {"GrassCard", "", 5}, {"HareCard", "", 10},
    {"MustacheCard", "", 5}, {"NetCard", "", 10},     {"ShoeCard", "", 10}, {"StadiumCard", "", 5},
    {"B", "C", 10},          {"BE", "C", 5},          {"G", "C", 5},        {"H", "C", 10},
    {"M", "C", 5},           {"N", "C", 10},          {"SH", "C", 10},      {"S", "C", 5},
    {"BagPack", "", 5},      {"BagPack", "Block", 5}, {"PackPanel", "", 4}, {"ChangeAllPackPanel", "", 4},
}};

constexpr std::array<std::string_view, 18> singles{
    "MoneyAmount", "GemAmount",      "TokenAmount",  "LevupAmount", "LevupUpdateAmount", "LevBar",    "friendly",
    "winners",     "jamhazfi",       "afc",          "national",    "asianational",      "user_name", "CreateClose",
    "oncereward",  "InstagramBlock", "YoutubeBlock", "sound"};

constexpr std::array<std::string_view, 6> competitionWords{"Reghabati", "Ghahremani", "JamHazfi",
                                                           "Afc",       "National",   "AsiaNational"};
constexpr std::array<std::string_view, 6> resultWords{"Amount",     "WinAmount",       "DarwAmount",
                                                      "LoseAmount", "GoalZadehAmount", "GoalKhordehAmount"};

constexpr std::string_view junkText = "junk";

void write(Store& store, const std::string& key, Junk junk) {
    switch (junk) {
    case Junk::negative:
        store.setInt(key, -1);
        break;
    case Junk::hugeNegative:
        store.setInt(key, std::numeric_limits<int>::min());
        break;
    case Junk::huge:
        store.setInt(key, std::numeric_limits<int>::max());
        break;
    // `mixed` is resolved to a concrete kind before fillWithJunk calls this, so the shared case
    // only completes the switch.
    case Junk::text:
    case Junk::mixed:
        store.setString(key, std::string(junkText));
        break;
    }
}

} // namespace

std::string_view junkName(Junk junk) {
    // Indexed by the enum's value, so the order must match Junk's. A new kind also needs a case in
    // write, and a place in fillWithJunk's `kinds` if `mixed` is to draw it.
    constexpr std::array<std::string_view, 5> junkNames{"negative", "hugeNegative", "huge", "text", "mixed"};
    return junkNames[static_cast<std::size_t>(junk)];
}

std::vector<std::string> documentedKeys() {
    std::vector<std::string> keys(singles.begin(), singles.end());
    keys.emplace_back("MusicSound");
    for (const Family& family : families) {
        for (int n = 1; n <= family.last; ++n) {
            keys.push_back(std::string(family.before) + std::to_string(n) + std::string(family.after));
        }
    }
    for (const std::string_view word : competitionWords) {
        for (const std::string_view result : resultWords) {
            keys.push_back(std::string(word) + std::string(result));
        }
    }
    // The league's goal keys are spelt with a small z and k, and the big prize counts only its titles.
    keys.insert(keys.end(), {"GhahremaniGoalzadehAmount", "GhahremaniGoalkhordehAmount", "JayzeBozorgAmount"});
    return keys;
}

// Not a pure query: it calls commit on the store before reading its entries. The set drops keys
// found in both sources and gives a sorted order, which fillWithJunk's draws depend on.
std::vector<std::string> heldAndDocumentedKeys(Store& store) {
    store.commit();
    std::set<std::string> keys;
    for (const auto& [key, value] : store.entries()) {
        keys.insert(key);
    }
    for (std::string& key : documentedKeys()) {
        keys.insert(std::move(key));
    }
    return {keys.begin(), keys.end()};
}

void fillWithJunk(Store& store, const std::vector<std::string>& keys, Junk junk, std::uint64_t seed) {
    constexpr std::array<Junk, 4> kinds{Junk::negative, Junk::hugeNegative, Junk::huge, Junk::text};
    Random random(seed);
    for (const std::string& key : keys) {
        // A draw is made only for `mixed`, one per key in list order, so adding or moving a key
        // can change the junk that later keys get from the same seed.
        write(store, key, junk == Junk::mixed ? random.pick(kinds) : junk);
    }
}

} // namespace chaman
