#include "scenes/match/match_adverts.h"

#include "platform/scene/scene.h"
#include "scenes/advert_card.h"

namespace chaman {

filmjayeze1& addMatchAdverts(Scene& scene, Object& rules) {
    // A match may be the first scene of a run, so the provider is started here too.
    rules.add<AdStartup>();
    auto& video = rules.add<filmjayeze1>();
    Object& dialogs = ui::addFrame(scene.screen(), ui::fill(), "video panels");
    adverts::addVideoPanels(
        dialogs, video,
        {.offer = "یک ویدیوی کوتاه ببین و همین مسابقه را از اول بازی کن.",
         .earned = "ویدیو را تا آخر دیدی. مسابقه از نو شروع می‌شود.",
         .collect = "بازی دوباره",
         .incomplete = "برای بازی دوباره، ویدیو را تا آخر ببین."});
    adverts::addAdvertCard(ui::addFrame(scene.screen(), ui::fill(), "advert"), rules);
    return video;
}

} // namespace chaman
