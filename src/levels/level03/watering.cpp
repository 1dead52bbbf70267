/*
 * Grows the plants while the can touches their zones, and passes to the next tool when every row
 * is done. A zone that is Ready still needs water; water() makes it Inert at full growth, which
 * also keeps a row from being counted twice.
 */
#include "levels/level03/watering.h"

#include "levels/kit/garden_tools.h"

namespace farm::level03 {

Watering::Watering(ToolPanel& panel, const Field& field) : FieldTool(panel, field, wateringCanAt({132, 346})) {
    addWaterFlow(inHand_);
}

void Watering::pickUp(Point finger) {
    FieldTool::pickUp(finger);
    audio().loopEffect("add_water.mp3");
}

void Watering::work(Point /*finger*/) {
    for (int row = 0; row < Field::kRows; ++row)
        if (field_.plantZones[row]->opacity() == Ready && touches(field_.plantZones[row])) water(row);
    if (stepCounter_ == Field::kRows) putCanBack();
}

void Watering::release() {
    audio().stopAllEffects();
    FieldTool::release();
}

void Watering::water(int row) {
    Sprite* plant = field_.plants[row];
    // Growth goes by calls, not by time: a plant at 0.45 needs about twenty touches of 0.005 to
    // reach 0.55, and then springs to its final 0.6.
    plant->setScale(plant->scale().x + 0.005);
    if (plant->scale().x < 0.55) return;

    field_.seeds[row]->hide();
    plant->run(forever(swing(-5, 4s)));
    plant->setScale(0.6);
    field_.plantZones[row]->setOpacity(Inert);
    frame_.sparkle(plant->position() + Point{0, 50});
    ++stepCounter_;
}

void Watering::putCanBack() {
    audio().stopAllEffects();
    frame_.praise();
    letGo();
    restIcon(Inert);
    frame_.sparkle(beside(*field_.plants[1], {50, 139}, *frame_.level()));
    audio().playEffect("Panel Exit.mp3");
    inHand_->run(swingHome([this] { panel_.nextTool(); }));
}

}  // namespace farm::level03
