#pragma once

#include "art/theme.h"

namespace chaman::art {

/// A shop-like page with one of every widget of the theme, for tests to look at and to press.
struct WidgetPage {
    TopBar top;
    ui::Button& back;
    TabStrip& tabs;
    ui::ScrollList& shelf;
    Toggle& sound;
    Toggle& music;
    ui::InputField& name;
    ui::Image& progress;
    ui::Button& play;
    ui::Button& disabled;
    Confirmation leave;
};

WidgetPage buildWidgetPage(Object& screen);

} // namespace chaman::art
