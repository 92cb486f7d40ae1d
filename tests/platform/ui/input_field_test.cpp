/*
 * Checks how an InputField filters and limits what is typed, which field gets the keyboard, and
 * how the hint and the caret follow. Typing arrives either directly through type or through the
 * game's input, where it takes a frame to reach the field that has the keyboard. No tap is needed
 * to choose that field: it is the topmost one that a finger could reach, so covering or hiding
 * things changes the answer.
 */
#include "platform/ui/input_field.h"

#include "platform/scene/clock.h"
#include "ui_fixture.h"

#include <set>
#include <utility>

namespace chaman::ui {
namespace {

class InputFieldTest : public UiTest {
protected:
    // Makes the label and the placeholder first, since the InputField is handed references to
    // both. The tests find them again by the names "text" and "placeholder". The limit counts code
    // points, not bytes.
    InputField& field(Object& parent, Box box, std::size_t maxLetters = 16) {
        Object& object = addFrame(parent, box, "field");
        Label& label = addFrame(object, fill(), "text").add<Label>("", TextStyle{});
        Object& placeholder = addFrame(object, fill(), "placeholder");
        placeholder.add<Label>("name", TextStyle{});
        return object.add<InputField>({.label = label, .placeholder = placeholder, .maxLetters = maxLetters});
    }
};

TEST_F(InputFieldTest, KeepsOnlyWholeLettersOfUtf8UpToItsLimit) {
    struct Case {
        const char* name;
        std::string typed;
        std::string kept;
    };
    // With a limit of 5, four Persian letters and the space fit, though they take 9 bytes. Broken
    // bytes are dropped here, not replaced by U+FFFD. Some literals are split after an escape
    // because a following a, b or d would be read as another hex digit.
    const std::vector<Case> cases{
        {"ascii", "Ali", "Ali"},
        {"persian letters count once each", "سلام دنیا", "سلام "},
        {"four-byte letters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"control characters",
         "a\tb\nc\x7F"
         "d\xC2\x85",
         "abcd"},
        {"a stray byte",
         "a\xFF"
         "b\x80",
         "ab"},
        {"an overlong slash", "a\xC0\xAF", "a"},
        {"a surrogate", "a\xED\xA0\x80", "a"},
        {"cut short", "ab\xE2\x82", "ab"},
        {"cut short before a letter",
         "\xE2\x82"
         "a",
         "a"},
    };
    InputField& name = field(screen(), topLeft(0, 0, {300, 60}), 5);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // One field serves all the cases, so what the last one left must go, or it would use up
        // part of the limit.
        name.setText("");
        name.type(each.typed);
        EXPECT_EQ(name.text(), each.kept);
    }
}

TEST_F(InputFieldTest, ErasesWholeLettersAndShowsThePlaceholderWhileEmpty) {
    InputField& name = field(screen(), topLeft(0, 0, {300, 60}));
    Object& placeholder = *screen().findDescendant("placeholder");
    const Label& label = screen().findDescendant("text")->get<Label>();
    EXPECT_TRUE(placeholder.shown());

    name.type("رضا");
    EXPECT_FALSE(placeholder.shown());
    EXPECT_EQ(label.text(), "رضا");
    name.eraseLast();
    EXPECT_EQ(name.text(), "رض");
    name.eraseLast();
    name.eraseLast();
    // The text had three letters, so this fourth call finds the field empty and must do nothing.
    name.eraseLast();
    EXPECT_EQ(name.text(), "");
    EXPECT_TRUE(placeholder.shown());

    name.setText("a\nlong name that goes on");
    // setText filters and cuts as typing does: the newline goes, and 16 letters remain, the last
    // of them a space.
    EXPECT_EQ(name.text(), "along name that ");
}

TEST_F(InputFieldTest, TheTopmostFieldThatAFingerCouldReachTakesTheTyping) {
    InputField& under = field(screen(), topLeft(0, 0, {300, 60}));
    InputField& over = field(screen(), topLeft(0, 100, {300, 60}));
    // The two fields do not overlap; "over" counts as topmost because it was added later.
    EXPECT_EQ(canvas().fieldWithKeyboard(), &over);

    game.input().reportText("Sara");
    game.runFrame();
    tapKey(Key::backspace);
    EXPECT_EQ(over.text(), "Sar");
    EXPECT_EQ(under.text(), "");

    // Covering one field passes the keyboard to the next that can be reached. Once everything is
    // covered no field has it, and typed text is lost.
    cover(screen(), topLeft(0, 100, {300, 60}));
    EXPECT_EQ(canvas().fieldWithKeyboard(), &under);
    cover(screen());
    EXPECT_EQ(canvas().fieldWithKeyboard(), nullptr);
    game.input().reportText("x");
    game.runFrame();
    EXPECT_EQ(under.text(), "");
}

TEST_F(InputFieldTest, APressInTheFrameOfTheLastLetterFindsTheWholeText) {
    InputField& name = field(screen(), topLeft(0, 0, {300, 60}));
    std::vector<std::string> saved;
    addFrame(screen(), topLeft(0, 100, {200, 60}), "save").add<Button>().prefer().then([&] {
        saved.push_back(name.text());
    });
    name.type("سار");
    // The last letter and Enter reach the game together, as a quick typist's do.
    game.input().reportText("ا");
    // The text must be handled before the key, whatever the frame holds. The button reads the
    // field when it is pressed, so the other order would save the name without its last letter.
    game.input().reportKey(Key::enter, true);
    game.runFrame();
    EXPECT_EQ(saved, std::vector<std::string>{"سارا"});
}

TEST_F(InputFieldTest, BlinksACaretBeforeTheHintAndThenAfterTheTextWhileItHasTheKeyboard) {
    using Caret = Label::Caret;
    InputField& under = field(screen(), topLeft(0, 0, {300, 60}));
    InputField& over = field(screen(), topLeft(0, 100, {300, 60}));
    // Gives the caret of the text first, then that of the placeholder; the expected pairs below
    // rely on this order.
    const auto carets = [](InputField& of) {
        const Object& object = of.object();
        return std::pair{object.findDescendant("text")->get<Label>().caret,
                         object.findDescendant("placeholder")->get<Label>().caret};
    };
    // Over a second of frames the caret both shows and hides.
    std::set<std::pair<Caret, Caret>> seen;
    // One and a half seconds of frames take in both halves of the blink. The set keeps each
    // distinct pair once, so the exact timing does not matter, but a caret in a wrong place would
    // add a pair and fail.
    for (int frame = 0; frame < Clock::framesPerSecond * 3 / 2; ++frame) {
        game.runFrame();
        seen.insert(carets(over));
        EXPECT_EQ(carets(under), std::pair(Caret::none, Caret::none)) << "a field without the keyboard";
    }
    EXPECT_EQ(seen, (std::set{std::pair{Caret::none, Caret::none}, std::pair{Caret::none, Caret::beforeText}}));

    over.type("Sara");
    // The pairs seen while the field was empty must go, or the caret before the hint would still
    // be in the set.
    seen.clear();
    for (int frame = 0; frame < Clock::framesPerSecond * 3 / 2; ++frame) {
        game.runFrame();
        seen.insert(carets(over));
    }
    EXPECT_EQ(seen, (std::set{std::pair{Caret::none, Caret::none}, std::pair{Caret::afterText, Caret::none}}));

    // No frame runs after this, so hiding must itself take the caret away, at whatever point of
    // the blink it was.
    over.object().hide();
    EXPECT_EQ(carets(over), std::pair(Caret::none, Caret::none)) << "a hidden field keeps no caret";
}

} // namespace
} // namespace chaman::ui
