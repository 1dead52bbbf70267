/*
 * Plays the spider task: three looping sprites are handed to spiders_, which moves them and tells
 * which one a touch has caught. When all are caught, the popup closes and the room is cleared to
 * match.
 */
#include "levels/level02/spider_catching.h"

namespace farm::level02 {
namespace {

constexpr std::string_view kSpiderFrames = "V2_Spier_Spider%d.png";

}  // namespace

SpiderCatching::SpiderCatching(Room& room, ToolPanel& tools) : ToolTask(room, tools) {
    add("Popup_BoxBackPart.png", {570, 286});
    addSpider({325, 225}, 1);
    addSpider({811, 142});
    addSpider({828, 410});
    add("V2_Spier_Web.png", {570, 286});
    addBox();
}

void SpiderCatching::addSpider(Point at, int z) {
    Sprite* spider = add(numbered(kSpiderFrames, 1), at, {.z = z});
    spider->run(loopFrames(series(kSpiderFrames, 1, 2), 0.2s));
    spiders_.add(spider);
}

void SpiderCatching::SpiderPopupOpen() {
    // They set out on the next frame, while the popup is still on its way down.
    frame_.level()->after(0s, [this] { SpiderMove(); });
    open();
}

void SpiderCatching::touchBegan(const Touch& touch) {
    Sprite* spider = spiders_.catchAt(touch);
    if (!spider) return;
    frame_.hold(1s);
    // Pictures 1 and 2 are the crawl, 3 and 4 the catch, after which the sprite is hidden.
    spider->run(animate(series(kSpiderFrames, 3, 4), 0.1s), hide());
    if (!spiders_.allCaught()) return;

    // The room's spiders go before the popup closes, while its webs wait for the reward, so that
    // the child sees them fade.
    for (Sprite* inRoom : room_.spiders) inRoom->hide();
    finish([this] {
        frame_.sparkle(*room_.webs[1], {-62, 40});
        for (Sprite* web : room_.webs) web->run(fadeTo(0.5s, 0));
    });
}

}  // namespace farm::level02
