/*
 * Plays the floor task: once the popup is open the hammer slides in, and when its box is dragged
 * onto kBoard the blows run by themselves. The crack in the room goes while the popup still covers
 * the task, and the sparkle there waits until it has closed.
 */
#include "levels/level02/floor_mending.h"

#include "levels/level02/hammer.h"

namespace farm::level02 {
namespace {

constexpr Rect kBoard{{318, 174}, {150, 200}};

}  // namespace

FloorMending::FloorMending(Room& room, ToolPanel& tools) : ToolTask(room, tools) {
    add("V2_FloorPop_BG.png", {568, 290});
    boards_ = add("V2_FloorPop_FloorAnim_1.png", {608, 276});
    addBox();
    hammer_ = {frame_, addHammer(layer_), 50};
}

void FloorMending::FloorPopupOpn() {
    open([this] {
        audio().playEffect("Panel Entry.mp3");
        hammer_->run(slideIn({780, 124}, 0.9));
    });
}

void FloorMending::touchMoved(const Touch& touch) {
    if (!hammer_.follow(touch) || !hammer_->box().meets(kBoard)) return;
    // Letting go here keeps the end of this touch from flying the hammer home in mid-blow.
    hammer_.putDown();
    hammer_->setPosition({660, 260});
    hammer_->run(hammerBlows(boards_, series("V2_FloorPop_FloorAnim_%d.png", 1, 5), "WoodCutSound.mp3", 0.3s));
    // Five pictures at 0.3 s down and 0.3 s up make 3 s, the length of the hold.
    frame_.hold(3s, [this] { endBlows(); });
}

void FloorMending::endBlows() {
    frame_.celebrate(*boards_);
    room_.floorCrack->hide();
    hammer_->run(slideOutRight(), call([this] { finish([this] { frame_.sparkle(*room_.floorCrack, {67, 141}); }); }));
}

void FloorMending::touchEnded(const Touch& /*touch*/) {
    if (hammer_.release()) hammer_->run(hammer_.flyHome(), pulse(1.05));
}

}  // namespace farm::level02
