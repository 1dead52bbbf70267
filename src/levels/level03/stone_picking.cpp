/*
 * Clears the stones with two drags for each. In the first, work() finds a stone and scoopUp()
 * leaves it in the waiting picker; in the second, begun by touchBegan(), work() looks for the
 * arrow at the dustbin instead. carrying_ tells the two apart. countStone() then arms the tool
 * again or moves on to the next one.
 */
#include "levels/level03/stone_picking.h"

#include "levels/kit/dustbin.h"

namespace farm::level03 {
namespace {

constexpr Tool::Look kPicker{"V3_Pnl_Tool_1.png", "V3_Use_Tool_1.png", {118, 361}, 100, {-20, -20}};
// From the dustbin where it stands.
constexpr Point kTippingOver{9, 166};

Action beckon() { return forever(backOut(scaleTo(0.5s, 0.6)), scaleTo(0.5s, 0.7)); }

}  // namespace

StonePicking::StonePicking(ToolPanel& panel, const Field& field)
    : FieldTool(panel, field, kPicker),
      pickedStone_(inHand_->add<Sprite>("V3_Stone_1.png", {57, 65}, {.scale = 0.7, .hidden = true})),
      binStone_(addBinContent(field.dustbin, "V3_Stone_2.png", {80, 115}, 0.7F)),
      targetArrow_(addPointer(inScene(903, 274), 10)) {}

void StonePicking::work(Point /*finger*/) {
    if (carrying_) {
        if (touches(targetArrow_)) emptyIntoBin();
        return;
    }
    // Returning at the first hit lifts a single stone, even where two lie under the picker.
    for (Sprite* stone : field_.stones)
        if (stone->visible() && touches(stone)) return scoopUp(stone);
}

void StonePicking::scoopUp(Sprite* stone) {
    letGo();
    restIcon(Inert);
    inHand_->setPosition(stone->position() + Point{30, 50});
    // The dip goes 30, 30 out and the same back, so the picker is at its starting offset when the
    // stone on the ground is swapped for the one in the picker.
    inHand_->run(backOut(moveBy(0.5s, {30, 30})), backIn(moveBy(0.5s, {-30, -30})), sound("Pick.mp3"),
                 call([this, stone] {
                     stone->hide();
                     pickedStone_->show();
                     pickedStone_->run(jumpBy(0.3s, {}, 30));
                     inHand_->setOpacity(Ready);
                 }),
                 beckon());
}

void StonePicking::touchBegan(const Touch& touch) {
    if (!takes(inHand_, touch)) return;
    tapSound();
    carrying_ = true;
    // The beckoning never ends by itself and may be stopped at any size, hence the scale set
    // afresh.
    inHand_->stopActions();
    inHand_->setScale(kScale);
    targetArrow_->show();
    savedPosition_ = inHand_->position();
}

void StonePicking::touchMoved(const Touch& touch) {
    if (carrying_) drag(panel_.hands()->toLocal(touch));
}

void StonePicking::touchEnded(const Touch& /*touch*/) {
    // emptyIntoBin() has already cleared carrying_, so lifting the finger after a delivery does
    // not send the picker back to savedPosition_.
    if (!carrying_) return;
    carrying_ = false;
    targetArrow_->hide();
    frame_.hold(0.6s);
    inHand_->run(moveTo(0.5s, savedPosition_), beckon());
}

void StonePicking::emptyIntoBin() {
    carrying_ = false;
    targetArrow_->hide();
    inHand_->setOpacity(Inert);
    inHand_->run(moveTo(0.5s, beside(*field_.dustbin, kTippingOver, *inHand_->parent())), backOut(rotateBy(0.5s, -25)),
                 sound("DustbinPutSFX.mp3"), call([this] {
                     pickedStone_->hide();
                     binStone_->run(sinkFrom({80, 207}));
                     frame_.sparkle(field_.dustbin->position());
                 }),
                 backIn(rotateBy(0.5s, 25)), moveTo(0.5s, home()), call([this] { countStone(); }), putAway());
}

void StonePicking::countStone() {
    icon_->show();
    // The counter is raised before the test: with five stones, 4 < 5 arms the picker once more,
    // and 5 < 5 falls through to the ending.
    if (++stepCounter_ < field_.stones.size()) return arm();

    frame_.praise();
    audio().playEffect("Panel Exit.mp3");
    spend();
    field_.dustbin->run(slideOutRight(), call([this] { panel_.nextTool(); }));
}

}  // namespace farm::level03
