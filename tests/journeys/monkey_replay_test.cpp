// Two games side by side, with the same seed and the same random hand on the keys, must play the same match frame for
// frame, whether one of them is drawn or not.
#include "eleven/in_game_state.h"
#include "eleven/pitch_triggers.h"
#include "match/game_controller_state.h"
#include "platform/graphics/offscreen_painter.h"
#include "support/journey.h"

#include <functional>
#include <optional>

namespace chaman {
namespace {

constexpr int frames = 30 * Clock::framesPerSecond;
/// Drawing in software is slow; a frame now and then shows whether it touches play.
constexpr int drawEvery = 200;

struct Where {
    std::string name;
    Vec3 position;
    bool operator==(const Where&) const = default;
};

void gather(const Object& object, std::vector<Where>& into) {
    into.push_back({object.name(), object.position()});
    for (const auto& child : object.children()) {
        gather(*child, into);
    }
}

std::vector<Where> everyPosition(Driver& driver) {
    std::vector<Where> all;
    gather(driver.scene().root(), all);
    return all;
}

/// Holds some of the keys, changing its mind every few frames, the same way for a seed.
class RandomHand {
public:
    RandomHand(std::uint64_t seed, std::vector<Key> keys) : random_(seed), keys_(std::move(keys)) {}

    void act(Driver& a, Driver& b) {
        if (--frames_ > 0) {
            return;
        }
        constexpr int shortest = 5;
        constexpr int longest = 40;
        frames_ = random_.integer(shortest, longest);
        for (const Key key : keys_) {
            const bool down = random_.chance(0.4F);
            a.key(key, down);
            b.key(key, down);
        }
    }

private:
    Random random_;
    std::vector<Key> keys_;
    int frames_ = 0;
};

using Score = std::function<std::pair<int, int>(Driver&)>;

/// Returns the goals seen, to show that the match was worth comparing.
int expectTheSameMatch(Driver& drawn, Driver& plain, RandomHand& hand, const Score& score) {
    std::optional<Driver::Timing> canDraw;
    try {
        canDraw = drawn.bench(1);
    } catch (const std::runtime_error&) {
        // No GL here: both are plain.
        drawn.runFrames(1);
    }
    plain.runFrames(1);
    int goals = 0;
    for (int frame = 0; frame < frames; ++frame) {
        hand.act(drawn, plain);
        if (canDraw && frame % drawEvery == 0) {
            drawn.bench(1);
        } else {
            drawn.runFrames(1);
        }
        plain.runFrames(1);
        const auto [home, away] = score(drawn);
        EXPECT_EQ(score(plain), std::make_pair(home, away)) << "frame " << frame;
        const std::vector<Where> a = everyPosition(drawn);
        const std::vector<Where> b = everyPosition(plain);
        if (a != b) {
            ADD_FAILURE() << "the two games part at frame " << frame;
            return goals;
        }
        goals = home + away;
    }
    return goals;
}

TEST(MonkeyReplay, TheSameSeedAndKeysPlayTheSameOneAgainstOneMatch) {
    for (const std::uint64_t seed : {8}) {
        Journey drawn(Driver::Settings{.seed = seed});
        Journey plain(Driver::Settings{.seed = seed});
        drawn.load("Game");
        plain.load("Game");
        RandomHand hand(seed, {Key::left, Key::right, Key::d, Key::space});
        const int goals = expectTheSameMatch(drawn, plain, hand, [](Driver& driver) {
            const auto& match = driver.game().state<GameControllerState>();
            return std::make_pair(match.playerGoals, match.cpuGoals);
        });
        std::cout << "one against one, seed " << seed << ": " << goals << " goals\n";
    }
}

TEST(MonkeyReplay, TheSameSeedAndKeysPlayTheSameElevenASideMatch) {
    for (const std::uint64_t seed : {8}) {
        Journey drawn(Driver::Settings{.seed = seed});
        Journey plain(Driver::Settings{.seed = seed});
        for (Journey* game : {&drawn, &plain}) {
            game->load("TeamPicker");
            game->press("eleven.play");
            ASSERT_EQ(game->scene().name(), "Football_match");
        }
        RandomHand hand(seed, {Key::left, Key::right, Key::up, Key::down, Key::z, Key::x});
        const int goals = expectTheSameMatch(drawn, plain, hand, [](Driver& driver) {
            const InGameState_Script* referee = refereeOf(driver.scene());
            return referee == nullptr ? std::make_pair(-1, -1)
                                      : std::make_pair(referee->score_local, referee->score_visiting);
        });
        std::cout << "eleven a side, seed " << seed << ": " << goals << " goals\n";
    }
}

} // namespace
} // namespace chaman
