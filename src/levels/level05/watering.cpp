/*
 * Grows the plants of one bed under a watering can. A plant is open to water while its opacity is
 * Ready; grown_ counts those that grow() reports as done, and when all are, the can swings home
 * and the panel goes on.
 */
#include "levels/level05/watering.h"

#include "levels/kit/arrow_tool.h"
#include "levels/kit/garden_tools.h"
#include "levels/kit/hints.h"

namespace farm::level05 {

Watering::Watering(ToolPanel& panel, const Bed& bed, std::span<Sprite* const> plants)
    : Tool(panel, wateringCanAt(bed.canHome)), bed_(bed) {
    addWaterFlow(inHand_);
    for (Sprite* plant : plants) {
        // The box must be taken before the scale goes to 0, or it would have no area to meet the
        // water.
        plants_.push_back({plant, plant->box(), addSmallArrow(frame_.game())});
        plant->setScale(0);
    }
}

void Watering::pickUp(Point finger) {
    Tool::pickUp(finger);
    audio().loopEffect("add_water.mp3");
    // On a later pick-up, only plants that still need water get an arrow.
    for (const Plant& plant : plants_)
        if (plant.sprite->opacity() == Ready)
            showArrowAt(plant.arrow, plant.sprite->position() + Point{0, bed_.arrowHeight});
}

void Watering::work(Point /*finger*/) {
    for (const Plant& plant : plants_)
        if (plant.sprite->opacity() == Ready && frame_.hitPoint()->box().meets(plant.reach)) water(plant);
    if (grown_ == plants_.size()) allGrown();
}

void Watering::release() {
    for (const Plant& plant : plants_) plant.arrow->hide();
    audio().stopAllEffects();
    Tool::release();
}

void Watering::water(const Plant& plant) {
    plant.arrow->hide();
    if (grow(plant.sprite, frame_)) ++grown_;
}

void Watering::allGrown() {
    letGo();
    audio().stopAllEffects();
    frame_.praise();
    frame_.sparkle(bed_.middle);
    audio().playEffect("Panel Exit.mp3");
    inHand_->run(swingHome([this] { panel_.nextTool(); }));
}

}  // namespace farm::level05
