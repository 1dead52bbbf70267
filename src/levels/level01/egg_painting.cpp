/*
 * Lets the child paint an egg and then shows the result on the egg in the yard. A tap on the yard
 * egg or its nest opens the popup, and start() must have made the egg Ready first. When the popup
 * hands back the painting, wear() puts it into a clip made from the egg and reports that the step
 * is done.
 */
#include "levels/level01/egg_painting.h"

#include "levels/kit/hints.h"

namespace farm::level01 {
namespace {

// In the yard's units.
constexpr Point kHandFromEgg{44, -18};
constexpr Point kSparkleFromEgg{-2, 32};

}  // namespace

NestPopup::NestPopup(LevelFrame& frame, RewardPopup& rewards, Painted painted)
    : PaintingPopup(frame, "EggColorPhoto.png"), painted_(std::move(painted)) {
    add("V1_NestPop_Nest.png", kMiddle);
    egg_ = add("V1_NestPop_Egg.png", {572, 402});
    addCanvasOn(egg_);
    add("V1_NestPop_Grass.png", {579, 314});
    addControls(rewards);
}

void NestPopup::EggPopupOpn() {
    // The locks are applied before the popup opens, and the colours are presented from the
    // callback of open().
    colours().applyLocks();
    open([this] { colours().present(); });
}

EggPainting::EggPainting(LevelFrame& frame, RewardPopup& rewards, std::function<void()> done)
    : frame_(frame),
      done_(std::move(done)),
      egg_(frame.game()->add<Sprite>("V1_Egg_InBg.png", {792, -436}, {.anchor = {{0.5, 0}}, .opacity = Inert})),
      eggClip_(addClipTo(frame.game(), egg_, 2)),
      nest_(frame.game()->add<Sprite>("V1_Egg_FrontPart.png", {796, -426}, {.z = 2})),
      hintHand_(addTapHint(frame.level(), beside(*egg_, kHandFromEgg, *frame.level()))),
      popup_(frame, rewards, [this](const std::shared_ptr<Sprite>& picture) { wear(picture); }) {}

void EggPainting::start() {
    hintHand_->show();
    egg_->setOpacity(Ready);
}

void EggPainting::touchBegan(const Touch& touch) {
    // The nest counts as well: the egg is small, and the hand points at the nest just below it.
    if (egg_->opacity() != Ready || !(egg_->contains(touch) || nest_->contains(touch))) return;
    hintHand_->hide();
    tapSound();
    // Inert makes the check above turn down further taps. Nothing here sets the egg back to Ready
    // except start(), so it is painted once per start.
    egg_->setOpacity(Inert);
    popup_.EggPopupOpn();
}

void EggPainting::wear(const std::shared_ptr<Sprite>& picture) {
    frame_.celebrate(*egg_, kSparkleFromEgg);
    // A null picture leaves the egg plain, but the sparkle and done_ still run, so the level goes
    // on.
    if (picture) eggClip_->add(picture, {792, -439}, {.z = 10, .scale = 0.4});
    done_();
}

}  // namespace farm::level01
