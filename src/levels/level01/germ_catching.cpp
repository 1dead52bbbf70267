/*
 * Runs the step in which the child looks at the dog's fur through a magnifier and taps the germs
 * away. The magnifier lands on the dog, pulses, and opens the popup; the last germ caught closes
 * it, and that sends the magnifier home and moves the panel to its next tool.
 */
#include "levels/level01/germ_catching.h"

namespace farm::level01 {
namespace {

constexpr Point kFur{570, 286};
// From the dog's position, in the yard's units.
constexpr Point kArrowOverDog{4, 190};
constexpr Point kMagnifierOnDog{36, 70};
constexpr std::array<Point, 5> kGerms{{{325, 225}, {811, 142}, {828, 410}, {570, 428}, {631, 229}}};
constexpr Tool::Look kMagnifier{
    .icon = "V1_PnlTool_Megnifier.png", .inHand = "V1_UseTool_Megnifier.png", .home = {115, 407}, .lowestY = 60};

}  // namespace

GermCatching::GermCatching(LevelFrame& frame, Dog& dog, std::function<void()> gone)
    : TaskPopup(frame), dog_(dog), gone_(std::move(gone)) {
    add("DogGerm_Popup.png", kFur);
    for (const Point at : kGerms) {
        Sprite* germ = add("DogPop_Germ1.png", at, {.scale = 0.75});
        germ->run(loopFrames(series("DogPop_Germ%d.png", 1, 2), 0.2s));
        // Wanderers moves the germs and also finds the one under a touch, so a germ that is not
        // added here could be neither caught nor counted.
        germs_.add(germ);
    }
    add("DogGerm_Hair.png", kFur);
    addBox();
}

void GermCatching::GermsPopupOpen() {
    // The germs set out on the next frame, while the popup is still coming down.
    layer_->run(call([this] { germs_.GermsMove(); }));
    open([this] { dog_.loseGerms(); });
}

void GermCatching::touchBegan(const Touch& touch) {
    Sprite* germ = germs_.catchAt(touch);
    if (!germ) return;
    // The kill animation has 7 pictures of 0.1s, so it lasts 0.7s and ends within this hold.
    frame_.hold(1s);
    germ->run(animate(series("DogPop_Germ_Kill_%d.png", 1, 7), 0.1s), hide());
    if (germs_.allCaught()) close(gone_);
}

Magnifier::Magnifier(ToolPanel& panel, Dog& dog)
    : PopupTool(panel, kMagnifier, beside(*dog.body(), kArrowOverDog, *panel.frame().level())),
      dog_(dog),
      popup_(panel.frame(), dog, [this] { goHome(); }) {}

// The first page goes at once, without the usual fade.
void Magnifier::becomeCurrent() {
    panel_.tool(1).icon()->hide();
    panel_.tool(2).icon()->hide();
}

void Magnifier::arrived() {
    restIcon(Inert);
    inHand_->setPosition(beside(*dog_.body(), kMagnifierOnDog, *inHand_->parent()));
    // Three pulses of 0.3s + 0.2s take 1.5s, the same as the hold below, so the popup opens just
    // as they end. Change both together.
    inHand_->run(repeat(3, sequence(scaleTo(0.3s, 0.9), scaleTo(0.2s, 1))));
    frame_.hold(1.5s, [this] { popup_.GermsPopupOpen(); });
}

void Magnifier::goHome() {
    frame_.celebrate(*dog_.body(), kDogSparkle);
    inHand_->run(delay(0.5s), sound("Panel Exit.mp3"), swingHome([this] { panel_.nextTool(); }));
}

}  // namespace farm::level01
