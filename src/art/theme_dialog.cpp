/*
 * Builds dialogs in layers: a shade over the parent, a card with a ribbon on it, and a slide panel
 * on their common root that is given both to move. A confirmation adds a question and two answers
 * to such a dialog, and askFirst has an existing button open one. Each function returns references
 * to parts in the scene, so callers can keep them after the local structs are gone.
 */
#include "art/theme.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "shared/click.h"

namespace chaman::art {

namespace {
constexpr float ribbonHeight = 70;
constexpr float ribbonRise = 14; ///< How far it stands above the card.
constexpr float ribbonInset = 20;
constexpr float ribbonLip = 6;
constexpr Vec2 confirmationSize{600, 340};
constexpr Vec2 answerSize{232, 80};
constexpr float answerMargin = 32;
} // namespace

Dialog dialog(Object& parent, std::string_view title, Vec2 size, Color ribbon) {
    Object& root = ui::addFrame(parent, ui::fill(), "dialog");
    Object& shade = ui::addFrame(root, ui::fill(), "shade");
    shade.add<ui::Cover>();
    shade.add<ui::Plate>({.color = palette::night.withAlpha(0.8F), .bottomColor = black.withAlpha(0.85F)});
    // Shifted by half of the ribbon's rise, so that the card and the part of the ribbon above it
    // are centred as one.
    Object& body = card(root, ui::centre(0, ribbonRise / 2, size));

    // The negative top lifts the ribbon 14 units out of the card; the other 56 of its 70 cover the
    // card's top, which content must keep clear of.
    Object& band = ui::addFrame(body, ui::topStrip(-ribbonRise, ribbonHeight, ribbonInset), "ribbon");
    band.add<ui::Plate>({.color = ribbon.darker(0.4F), .radius = 18});
    Object& face = ui::addFrame(band, ui::inset(0, 0, ribbonLip, 0), "face");
    face.add<ui::Plate>({.color = ribbon.lighter(0.2F),
                         .bottomColor = ribbon,
                         .radius = 18,
                         .border = 2,
                         .borderColor = ribbon.lighter(0.55F).withAlpha(0.8F)});
    auto& heading = label(face, ui::inset(2, 24, 2, 24), title, sized(style::title, 34));

    auto& panel = root.add<ui::SlidePanel>({.body = body.get<ui::Frame>(), .shade = shade.get<ui::Frame>()});
    return {panel, body, heading};
}

Confirmation confirmation(Object& parent, std::string_view title, std::string_view question, ButtonLook yes,
                          ButtonLook no) {
    Dialog asked = dialog(parent, title, confirmationSize, palette::pomegranate);
    // The bottom inset is the answers' height, their margin and 16 more, 128 in all. With 80 at
    // the top, a card 340 high leaves 132 for the question.
    auto& text = label(asked.body, ui::inset(80, 40, answerSize.y + answerMargin + 16, 40), question,
                       aligned(sized(style::body, 26), Align::centre));
    ui::SlidePanel& panel = asked.panel;
    // Hung on both answers here, before the caller can add calls to yes. It captures the panel
    // itself, not the local Dialog.
    const auto close = [&panel] { panel.close(); };
    // Read from the right: yes first.
    auto& yesButton =
        button(asked.body, "confirm.yes", ui::bottomRight(answerMargin, answerMargin, answerSize), yes).then(close);
    auto& noButton = button(asked.body, "confirm.no", ui::bottomLeft(answerMargin, answerMargin, answerSize), no)
                         .then(close)
                         .setShortcut(Key::escape);
    return {asked, text, yesButton, noButton};
}

ui::Button& askFirst(Object& layer, ui::Button& button, std::string_view title, std::string_view question) {
    Confirmation asked = confirmation(layer, title, question);
    button.then([&panel = asked.dialog.panel, &game = button.object().scene().game()] {
        panel.open();
        playClick(game);
    });
    // The action belongs on this yes button. Anything hung on the first button would run at its
    // press, without waiting for the answer.
    return asked.yes;
}

} // namespace chaman::art
