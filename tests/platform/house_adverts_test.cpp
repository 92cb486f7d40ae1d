/*
 * Checks when house adverts call back and with what result. A test initialises the adverts, hands
 * request() an owner and a Listener's callbacks, then plays the part of the game loop by calling
 * update() itself. The names the listener gathered, in order, are compared with what should have
 * come, and the reward listener's AdvertResult is checked beside them.
 */
#include "platform/adverts/house_adverts.h"

#include "platform/scene/clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chaman {
namespace {

using testing::ElementsAre;

struct Owner : Tracked {};

/// Requests an advert and writes down every callback that comes.
struct Listener {
    // Callback names in the order they came, so a test can check order and number at once.
    std::vector<std::string> heard;

    // Each callback captures this Listener by pointer, so the listener must stay where it is for
    // as long as the adverts may call.
    AdvertCallbacks callbacks() {
        return {
            .available = [this](const Advert&) { heard.emplace_back("available"); },
            .noAdvert = [this](const std::string&) { heard.emplace_back("noAdvert"); },
            .error = [this](const AdvertError&) { heard.emplace_back("error"); },
            .noNetwork = [this](const std::string&) { heard.emplace_back("noNetwork"); },
            .expiring = [this](const Advert&) { heard.emplace_back("expiring"); },
            .opened = [this](const Advert&) { heard.emplace_back("opened"); },
            .closed = [this](const Advert&) { heard.emplace_back("closed"); },
        };
    }
};

TEST(HouseAdverts, AnswersEachWayThatARealNetworkMight) {
    using Answer = HouseAdverts::Answer;
    // The first pair spells out its type and the other braces take theirs from it.
    for (const auto& [answer, heard] : {std::pair{Answer::available, "available"},
                                        {Answer::noAdvert, "noAdvert"},
                                        {Answer::error, "error"},
                                        {Answer::noNetwork, "noNetwork"},
                                        {Answer::expiring, "expiring"}}) {
        HouseAdverts adverts;
        Owner owner;
        Listener listener;
        adverts.initialise("key");
        adverts.answerWith(answer);
        adverts.request(owner, "video", true, listener.callbacks());
        EXPECT_TRUE(listener.heard.empty()) << "answers come later, from update()";
        adverts.update();
        // Exactly one callback comes: an expiring advert is not announced as available first.
        EXPECT_THAT(listener.heard, ElementsAre(heard));
    }
}

TEST(HouseAdverts, AWholeCardIsARewardAndAnEarlyCloseIsNot) {
    // One run lasts the card's full five seconds, the other is closed after 60 frames.
    for (const int frames : {5 * Clock::framesPerSecond, 60}) {
        HouseAdverts adverts;
        Owner owner;
        Listener listener;
        std::vector<AdvertResult> results;
        adverts.initialise("key");
        adverts.setRewardListener(owner, [&results](const AdvertResult& result) { results.push_back(result); });
        adverts.request(owner, "video", true, listener.callbacks());
        adverts.update();
        adverts.show({"house-1", "video"}, {});
        for (int i = 0; i < frames; ++i) {
            adverts.update();
        }
        // Even a card that has run its full time stays up until close() is called.
        EXPECT_TRUE(adverts.showing());
        adverts.close();
        adverts.update();
        // Both runs give the listener the same three calls; the result alone tells a whole card
        // from an early close.
        EXPECT_THAT(listener.heard, ElementsAre("available", "opened", "closed"));
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].completed, frames >= 5 * Clock::framesPerSecond);
        EXPECT_EQ(results[0].rewarded, results[0].completed);
    }
}

TEST(HouseAdverts, NeverCallsBackAnOwnerThatIsGone) {
    HouseAdverts adverts;
    Listener listener;
    bool rewarded = false;
    adverts.initialise("key");
    {
        // The owner dies at the closing brace with its request still unanswered, while the
        // listener and the flag live on to be checked.
        Owner owner;
        adverts.request(owner, "video", true, listener.callbacks());
        adverts.setRewardListener(owner, [&rewarded](const AdvertResult&) { rewarded = true; });
    }
    adverts.update();
    adverts.show({"house-1", "video"}, {});
    adverts.close();
    adverts.update();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_FALSE(rewarded);
}

} // namespace
} // namespace chaman
