#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"
#include "shared/show.h"

#include <string_view>

// The commentary: zones that the ball's tagged triggers pass through. Exchange zones swap a side's pass lines for its
// shoot lines while the ball is near that goal; clip zones say one line.
namespace chaman {

namespace commentary_tag {
inline constexpr std::string_view computerSide = "TriggerSoundC";
inline constexpr std::string_view playerSide = "TriggerSoundP";
inline constexpr std::string_view pass = "ReporterPassSounds";
inline constexpr std::string_view shoot = "ReporterShootSounds";
inline constexpr std::string_view centre = "ReporterSounds";
} // namespace commentary_tag

/// Each set is used at its first twenty objects.
inline constexpr int exchangeSetSize = 20;

/// While an object with its tag is inside, the shoot set is shown and the pass set hidden; once one leaves, the
/// reverse. It counts nothing: the latest entry or exit decides.
class ExchangeTriggerSound : public Component {
public:
    ExchangeTriggerSound(std::string_view tag, Objects passSet, Objects shootSet)
        : tag_(tag), pass_(std::move(passSet)), shoot_(std::move(shootSet)) {}

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Objects& passSet() { return pass_; }
    Objects& shootSet() { return shoot_; }

private:
    void exchange(Collider& other, bool shooting);

    std::string_view tag_;
    Objects pass_;
    Objects shoot_;
};

/// The computer's half: CPassSound and CShootSound.
class ExchangeTriggerSoundC : public ExchangeTriggerSound {
public:
    ExchangeTriggerSoundC(Objects passSet = {}, Objects shootSet = {})
        : ExchangeTriggerSound(commentary_tag::computerSide, std::move(passSet), std::move(shootSet)) {}
};

/// The player's half: PPassSound and PShootSound.
class ExchangeTriggerSoundP : public ExchangeTriggerSound {
public:
    ExchangeTriggerSoundP(Objects passSet = {}, Objects shootSet = {})
        : ExchangeTriggerSound(commentary_tag::playerSide, std::move(passSet), std::move(shootSet)) {}
};

/// Says its line once when an object with its tag enters, or leaves, its zone. Lines overlap like any one-shot.
class ReporterClip : public Component {
public:
    enum class When { entering, leaving };

    ReporterClip(std::string_view tag, When when, Clip clip) : tag_(tag), when_(when), click_(std::move(clip)) {}

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    const Clip& clip() const { return click_; }

private:
    void say(Collider& other, When now);

    std::string_view tag_;
    When when_;
    Clip click_;
};

/// A line about a pass, said as the ball leaves the zone.
class ReporterPassSound : public ReporterClip {
public:
    explicit ReporterPassSound(Clip clip) : ReporterClip(commentary_tag::pass, When::leaving, std::move(clip)) {}
};

/// A line about a shot, said as the ball leaves the zone.
class ReporterShootSound : public ReporterClip {
public:
    explicit ReporterShootSound(Clip clip) : ReporterClip(commentary_tag::shoot, When::leaving, std::move(clip)) {}
};

/// A line said as the ball enters the zone at the centre.
class ReporterSound : public ReporterClip {
public:
    explicit ReporterSound(Clip clip) : ReporterClip(commentary_tag::centre, When::entering, std::move(clip)) {}
};

} // namespace chaman
