/*
 * Holds the hoe, the seed bag and the watering can, which share one loop: work() finds the
 * unfinished spots under the hit point and hands each to the tool's own rub(). Progress is kept in
 * the sprites themselves, mostly as opacity, so a tool can be released and picked up again without
 * losing any. Digging and sowing bring the furrow layers out; watering takes them away again while
 * the plants grow.
 */
#include "levels/level07/planting.h"

namespace farm::level07 {
namespace {

constexpr int kOpacityPerMove = 25;

/// Shows a little more of something. Returns whether all of it shows now.
bool bringOut(Sprite* sprite) {
    // From 0 this takes ten moves: the tenth gives 250, which is rounded up to 255, the value that
    // isDone() waits for.
    const int opacity = sprite->opacity() + kOpacityPerMove;
    sprite->setOpacity(opacity >= 250 ? 255 : opacity);
    return sprite->opacity() == 255;
}

}  // namespace

void PlantingTool::pickUp(Point finger) {
    Tool::pickUp(finger);
    // The same arrows serve each planting tool, so they are placed anew, 70 above the spots. There
    // must be an arrow for each spot.
    for (size_t spot = 0; spot < spots_.size(); ++spot) {
        field_.spotArrows[spot]->setPosition(spots_[spot]->position() + Point{0, 70});
        field_.spotArrows[spot]->setVisible(!isDone(spot));
    }
}

void PlantingTool::work(Point /*finger*/) {
    for (size_t spot = 0; spot < spots_.size(); ++spot) {
        // The search doesn't stop at the first hit, so one move can rub two neighbouring spots.
        if (isDone(spot) || !frame_.hitPoint()->box().meets(area(spot))) continue;
        // The arrow goes at the first touch, before the spot is done. If the tool is released too
        // early, the next pickUp() shows it again.
        field_.spotArrows[spot]->hide();
        rub(spot);
    }
}

void PlantingTool::release() {
    for (Sprite* arrow : field_.spotArrows) arrow->hide();
    Tool::release();
}

bool PlantingTool::allDone() const {
    for (size_t spot = 0; spot < spots_.size(); ++spot)
        if (!isDone(spot)) return false;
    return true;
}

// The second layer is the list of spots, because a furrow is done only when that layer shows in
// full.
Digging::Digging(ToolPanel& panel, const Field& field)
    : PlantingTool(panel, {"V3_Pnl_Tool_3.png", "V3_Use_Tool_3.png", {117, 161}, 123, {-50, -100}}, field,
                   field.furrowsDug),
      clods_(addStoppedParticles(inHand_, "V7PavdaDirtPart.plist", {68, 7}, 30)) {}

void Digging::rub(size_t furrow) {
    if (frame_.playAtMostEvery(0.7s, "towel.mp3")) clods_->restart();
    // The second layer waits for the first, and the return keeps one move from adding to both: ten
    // moves for each make twenty a furrow.
    if (Sprite* begun = field_.furrowsBegun[furrow]; begun->opacity() < 255) {
        bringOut(begun);
        return;
    }
    // work() passes over finished furrows, so this goes through once for each.
    if (!bringOut(field_.furrowsDug[furrow])) return;
    frame_.sparkle(field_.furrowsDug[furrow]->position());
    if (!allDone()) return;

    frame_.praise();
    frame_.hold(1.2s);
    finish();
}

Sowing::Sowing(ToolPanel& panel, const Field& field)
    : PlantingTool(panel, SeedBag::at({114, 355}), field, field.seeds) {}

void Sowing::pickUp(Point finger) {
    PlantingTool::pickUp(finger);
    bag_.tip(frame_);
}

void Sowing::rub(size_t furrow) {
    if (!bringOut(field_.seeds[furrow])) return;
    if (allDone()) {
        audio().stopAllEffects();
        frame_.praise();
        frame_.hold(1.2s);
        finish();
    }
    frame_.sparkle(field_.seeds[furrow]->position());
}

void Sowing::release() {
    bag_.turnUpright();
    PlantingTool::release();
}

Watering::Watering(ToolPanel& panel, const Field& field, std::function<void()> grown)
    : PlantingTool(panel, wateringCanAt({120, 159}), field, field.plants), grown_(std::move(grown)) {
    addWaterFlow(inHand_);
}

void Watering::pickUp(Point finger) {
    PlantingTool::pickUp(finger);
    audio().loopEffect("add_water.mp3");
}

void Watering::work(Point finger) {
    PlantingTool::work(finger);
    // Washing goes by the seeds and not by the plants, so it works wherever the can passes over a
    // furrow.
    for (size_t furrow = 0; furrow < field_.seeds.size(); ++furrow) wash(furrow);
}

void Watering::release() {
    audio().stopAllEffects();
    PlantingTool::release();
}

/// All the room that the plant will take, however small it still is.
Rect Watering::area(size_t spot) const {
    // A plant starts at scale 0, so its own box would give the can nothing to hit. The position is
    // the foot: a plant 100 wide at x 261 would reach from 211 to 311.
    const Sprite* plant = field_.plants[spot];
    return {plant->position() - Point{plant->middle().x, 0}, plant->size()};
}

void Watering::rub(size_t spot) {
    Sprite* plant = field_.plants[spot];
    if (!grow(plant, frame_)) return;
    if (plant == field_.bigMelon()) field_.bigMelonShadow->run(fadeTo(1s, 255));
    if (allDone()) endWatering();
}

void Watering::wash(size_t furrow) {
    Sprite* seeds = field_.seeds[furrow];
    // Stopping at 0 keeps the opacity from going negative.
    if (seeds->opacity() == 0 || !frame_.hitPoint()->meets(seeds)) return;
    for (Sprite* layer : {seeds, field_.furrowsDug[furrow], field_.furrowsBegun[furrow]})
        layer->setOpacity(layer->opacity() - kOpacityPerMove);
    // Seeds at 255 are down to 5 after ten moves and are then set to 0. The two furrow layers may
    // keep a faint rest, which endWatering() fades out.
    if (seeds->opacity() <= 10) seeds->setOpacity(0);
}

void Watering::endWatering() {
    // Also clears furrows that the can never passed over.
    for (const auto* layers : {&field_.furrowsBegun, &field_.furrowsDug, &field_.seeds})
        for (Sprite* layer : *layers) layer->run(fadeTo(0.5s, 0));
    audio().stopAllEffects();
    frame_.praise();
    letGo();
    audio().playEffect("Panel Exit.mp3");
    // The other two tools end with finish(); this one hands over to grown_ after the swing home.
    inHand_->run(swingHome(grown_));
}

}  // namespace farm::level07
