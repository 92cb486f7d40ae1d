#include "scenes/save_notice.h"

#include "art/theme.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

namespace chaman {

namespace {

/// What the player reads while the save is in trouble, or empty when all is well.
std::string_view noticeFor(Store::Trouble trouble) {
    switch (trouble) {
    case Store::Trouble::cannotWrite:
        return "پیشرفت ذخیره نمی‌شود: دیسک پر است یا اجازهٔ نوشتن نیست. دوباره تلاش می‌کنیم.";
    case Store::Trouble::readOnly:
        return "ذخیره فقط خواندنی است: بازی از همان ادامه دارد، ولی پیشرفت ذخیره نمی‌شود. دوباره تلاش می‌کنیم.";
    case Store::Trouble::unreadable:
        return "ذخیرهٔ قبلی خوانده نشد و دست نمی‌خورد؛ این بار چیزی ذخیره نمی‌شود.";
    case Store::Trouble::shownFromBackup:
        return "ذخیره خوانده نشد و دست نمی‌خورد؛ بازی از نسخهٔ پشتیبان ادامه دارد، ولی این بار چیزی ذخیره نمی‌شود.";
    case Store::Trouble::newerVersion:
        return "این ذخیره از نسخهٔ تازه‌تر بازی است و دست نمی‌خورد؛ این بار چیزی ذخیره نمی‌شود.";
    case Store::Trouble::inUse:
        return "بازی دیگری همین ذخیره را باز کرده است؛ این بار چیزی ذخیره نمی‌شود.";
    case Store::Trouble::restoredFromBackup:
        return "ذخیره آسیب دیده یا گم شده بود و از نسخهٔ پشتیبان بازگردانده شد.";
    case Store::Trouble::startedAfresh:
        return "ذخیره آسیب دیده بود و کنار گذاشته شد؛ بازی از نو شروع شد.";
    case Store::Trouble::none:
        break;
    }
    return {};
}

/// Shows the notice while the store has trouble: whole for a few seconds in each scene, and again whenever the
/// trouble changes, then as a small mark at the top of the screen, where no scene puts a button, so that it never
/// stands over a control for long. A repaired save is worth saying once a run, for a while, and needs no mark.
class SaveNotice : public Component {
public:
    SaveNotice(Object& banner, ui::Label& text, Object& mark) : banner_(banner), text_(text), mark_(mark) {}

    void onUpdate() override {
        const Store::Trouble trouble = store().trouble();
        const bool repaired = trouble == Store::Trouble::restoredFromBackup || trouble == Store::Trouble::startedAfresh;
        Told& told = game().state<Told>();
        if (repaired && told.repairSeconds < repairShownFor) {
            told.repairSeconds += Clock::frameLength;
        }
        if (trouble != shownFor_) {
            shownFor_ = trouble;
            wholeSeconds_ = 0;
        }
        wholeSeconds_ += Clock::frameLength;
        const bool shown = trouble != Store::Trouble::none && (!repaired || told.repairSeconds < repairShownFor);
        const bool whole = shown && (repaired || wholeSeconds_ < wholeFor);
        banner_->setShown(whole);
        mark_->setShown(shown && !whole);
        if (whole) {
            text_->setText(noticeFor(trouble));
        }
    }

private:
    struct Told {
        float repairSeconds = 0;
    };
    static constexpr float repairShownFor = 8;
    static constexpr float wholeFor = 5;

    Ref<Object> banner_;
    Ref<ui::Label> text_;
    Ref<Object> mark_;
    Store::Trouble shownFor_ = Store::Trouble::none;
    float wholeSeconds_ = 0;
};

} // namespace

void addSaveNotice(Scene& scene) {
    Object& banner = art::plate(scene.screen(), ui::bottom(0, 12, {880, 48}), art::palette::pomegranate, 24);
    banner.setName("save.notice").get<ui::Frame>().pressable = false;
    ui::Label& text = art::label(banner, ui::fill(8), "", art::sized(art::style::body, 20));
    banner.hide();
    // A thin strip at the very top: above the menu's bars and the match's score, and clear of every button.
    Object& mark = art::plate(scene.screen(), ui::top(0, 4, {260, 30}), art::palette::pomegranate, 14);
    mark.setName("save.mark").get<ui::Frame>().pressable = false;
    art::label(mark, ui::fill(2), "پیشرفت ذخیره نمی‌شود", art::sized(art::style::body, 20));
    mark.hide();
    scene.add("SaveNotice").add<SaveNotice>(banner, text, mark);
}

} // namespace chaman
