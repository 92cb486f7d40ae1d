#include "support/journey.h"

#include "platform/store/store.h"

namespace chaman {
namespace {

struct StoredName {
    const char* name;
    Store::Value stored;
    /// What the name bar shows after the start's mend, or nothing when the name is asked for again.
    std::optional<std::string> kept;
};

void PrintTo(const StoredName& name, std::ostream* out) {
    *out << name.name;
}

std::string letters(std::string_view letter, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += letter;
    }
    return text;
}

const StoredName storedNames[] = {
    {"a number", 4321, std::nullopt},
    {"spaces", std::string("   "), std::nullopt},
    {"control characters only", std::string("\x01\x02\x7f"), std::nullopt},
    // Cut as the name field cuts what is typed into it: sixteen letters, no control characters.
    {"eighty letters", letters("ب", 80), letters("ب", 16)},
    {"a control character inside", std::string("ر\x01ضا"), std::string("رضا")},
    {"a typed name", std::string("رضا"), std::string("رضا")},
};

class JunkName : public testing::TestWithParam<StoredName> {};

TEST_P(JunkName, IsCutAsATypedNameOrAskedForAgain) {
    Journey game;
    game.returning();
    game.store().set("user_name", GetParam().stored);
    game.load("Menu");
    const std::optional<std::string>& kept = GetParam().kept;
    EXPECT_EQ(game.shows("نامت چیست؟"), !kept);
    if (!kept) {
        game.type("سارا");
        game.press("name.ok");
        EXPECT_TRUE(game.shows("سارا"));
        return;
    }
    EXPECT_EQ(game.store().getString("user_name"), *kept);
    // The name bar shows it whole, at a size that can be read.
    bool shown = false;
    for (const ShownText& text : game.shownTexts()) {
        if (text.text == *kept) {
            shown = true;
            EXPECT_GE(text.rect.height, 16) << text.text;
        }
    }
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Names, JunkName, testing::ValuesIn(storedNames), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

} // namespace
} // namespace chaman
