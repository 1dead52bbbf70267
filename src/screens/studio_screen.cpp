#include "screens/studio_screen.h"

#include "engine/storage/store.h"
#include "platform/ad_sponsor.h"
#include "platform/orbenza.h"
#include "screens/main_screen.h"
#include "shared/layout.h"
#include "shared/motions.h"
#include "shared/sound.h"

namespace farm {

void LodingScreen_LandscapeVeltrano::init() {
    startMusic();

    // Laid out for 1024 x 768, and centred in the window as a level's scene is. The picture behind only keeps to the
    // bottom edge, which leaves the whole of its sky in a 4:3 window.
    const Scale fit = factors1024();
    const Point origin = centredOrigin();
    const auto at = [&](float x, float y) { return origin + Point{x * fit.x + 30, y * fit.y}; };
    add<Sprite>("QNT_LS_BG.png", {origin.x + 512 * fit.x + 100, 384 * fit.y}, {.scale = {1.5, kScale1024}});
    add<Sprite>("QNT_LS_Title.png", at(512, 533), {.scale = kScale1024})
        ->run(delay(1s), scaleTo(0.5s, fit), scaleTo(0.5s, {0, fit.y}), scaleTo(0.5s, fit),
              call([this] { progressbar_fill_start(); }));
    // The bar's frame comes in from as far beyond the window's left edge as on the design.
    add<Sprite>("QNT_LS_Pro_1.png", {kMiddle.x - 1000 + 30, at(0, 150).y}, {.scale = kScale1024})
        ->run(backInOut(moveTo(0.5s, at(512, 150))));
    bar_ = add(std::make_shared<ProgressBar>("QNT_LS_Pro_2.png", ProgressBar::Fill::Rightward), at(512, 150));

    const TextStyle digits{.font = "ARCO for OSX.otf", .size = 60, .outlineColor = {0, 0, 255}, .outlineWidth = 3};
    count_ = add(std::make_shared<Label>("0", digits), at(500, 233), {.scale = 0});
    add<Sprite>("QNT_LS_L_Text_1.png", at(512, 75), {.scale = fit})
        ->run(loopFrames(series("QNT_LS_L_Text_%d.png", 2, 4), 0.2s));
}

void LodingScreen_LandscapeVeltrano::progressbar_fill_start() {
    every(0.6s, [this] { progress_done(); });
    every(1s, [this] { AdLoad(); });
}

void LodingScreen_LandscapeVeltrano::AdLoad() {
    if (!Orbenza::isInterstitalADLoaded()) return;
    cancelTimers();
    every(0.05s, [this] { progress_done(); });
}

void LodingScreen_LandscapeVeltrano::progress_done() {
    bar_->setPercent(static_cast<float>(++percent_));
    count_->setScale(kScale1024);
    count_->setText(std::to_string(percent_));
    if (percent_ < 100) return;

    cancelTimers();
    count_->hide();
    AdSponsor::AppOpenMethod();
    // Review prompts wait for the second run.
    if (store().getBool("FirstTimeRateUs"))
        RateUsManage = true;
    else
        store().setBool("FirstTimeRateUs", true);
    scenes().replace(MainScreen::createScene());
}

void LodingScreen_LandscapeVeltrano::onKeyReleased(int /*key*/) { scenes().end(); }

}  // namespace farm
