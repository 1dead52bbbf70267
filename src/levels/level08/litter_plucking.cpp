/*
 * Has the child carry litter from the pond to a boat, one piece at a time. litter_, pluckerLoads_,
 * boatLoads_ and arrows_ share one index, so moving a piece means hiding its sprite in one place
 * and showing its twin in the next. carried_ holds the index in between, and the boat leaves once
 * all the twins aboard are visible.
 */
#include "levels/level08/litter_plucking.h"

#include <algorithm>
#include <utility>

#include "levels/kit/hints.h"

namespace farm::level08 {
namespace {

constexpr Tool::Look kPlucker{"V8_Pnl_Pucker.png", "V8_UseTool_Plucker.png", {117, 351}, 180, {0, -180}};
constexpr Point kBoatHome{1285, -2};
constexpr Point kOverBoat{1199, 58};

struct Piece {
    Point inPond;
    bool drifts;
    std::string_view lifted;
    Point inJaws, inBoat;
};
constexpr std::array<Piece, 5> kPieces{{{{1425, -649}, false, "V8_WaterDust_1_2.png", {34, 36}, {245, 115}},
                                        {{893, -551}, false, "V8_WaterDust_2_2.png", {106, 79}, {450, 115}},
                                        {{2035, 73}, true, "V8_WaterDust_3.png", {69, 36}, {338, 83}},
                                        {{809, 157}, true, "V8_WaterDust_4_2.png", {69, 38}, {247, 94}},
                                        {{2086, -17}, true, "V8_WaterDust_5_2.png", {53, 50}, {435, 111}}}};

Action rock(float degrees, float drift) { return together(rotateBy(5s, degrees), jumpBy(5s, {drift, 0}, 10)); }

}  // namespace

LitterPlucking::LitterPlucking(ToolPanel& panel, Pond& pond)
    : PondTool(panel, pond, kPlucker),
      boat_(pond.depths().boats->add<Sprite>("V8_Boat.png", kBoatHome - Point{3000, 0})) {
    constexpr Setup kLoad{.scale = 0.5, .hidden = true};
    for (int number = 1; const Piece& piece : kPieces) {
        litter_.push_back(pond.depths().litter->add<Sprite>(numbered("V8_WaterDust_%d.png", number++), piece.inPond));
        if (piece.drifts) litter_.back()->run(forever(sway({40, 0}, 3s)));
        pluckerLoads_.push_back(inHand_->add<Sprite>(piece.lifted, piece.inJaws, kLoad));
        // Hung 100 above its place in the boat, because the jump in dropIntoBoat() brings it down
        // by 100.
        boatLoads_.push_back(boat_->add<Sprite>(piece.lifted, piece.inBoat + Point{0, 100}, kLoad));
        arrows_.push_back(addArrow(frame_.game(), {}, 0.9F, 1, 20));
    }
    inHand_->add<Sprite>("V8_UseTool_Plucker_Front.png", inHand_->middle());
    boat_->add<Sprite>("V8_BoatFront.png", boat_->middle());
}

void LitterPlucking::becomeCurrent() {
    // exchange() sets the flag and returns its old value, so the boat sails in the first time and
    // not again.
    if (!std::exchange(boatEntered_, true)) BoatEnter();
}

// The two rocks cancel out, -5 degrees and -50 units against 5 and 50, so the boat keeps returning
// to kBoatHome.
void LitterPlucking::BoatEnter() { boat_->run(moveTo(1.5s, kBoatHome), forever(rock(-5, -50), rock(5, 50))); }

void LitterPlucking::pickUp(Point finger) {
    PondTool::pickUp(finger);
    // carried_ outlives a release, so a child who let go midway gets the arrow at the boat back
    // instead of arrows over the litter.
    if (carried_) return pond_.dropArrow()->show();
    for (size_t piece = 0; piece < litter_.size(); ++piece) {
        arrows_[piece]->setPosition(litter_[piece]->position() + Point{0, 50});
        arrows_[piece]->setVisible(litter_[piece]->visible());
    }
}

void LitterPlucking::release() {
    hideArrows();
    PondTool::release();
}

void LitterPlucking::hideArrows() {
    for (Sprite* arrow : arrows_) arrow->hide();
}

void LitterPlucking::workAtTip() {
    // A full plucker passes over other pieces until its load is dropped.
    if (const auto piece = firstReached(litter_); piece && !carried_) pluck(*piece);
    if (carried_ && reaches(pond_.dropArrow())) dropIntoBoat(*carried_);
}

void LitterPlucking::pluck(size_t piece) {
    carried_ = piece;
    hideArrows();
    audio().playEffect("Web_Clean.mp3");
    litter_[piece]->hide();
    pluckerLoads_[piece]->show();
    pond_.pointAt(kOverBoat);
}

void LitterPlucking::dropIntoBoat(size_t piece) {
    // piece is a copy, so clearing carried_ does not lose the index used below.
    carried_.reset();
    pond_.dropArrow()->hide();
    pluckerLoads_[piece]->hide();
    boatLoads_[piece]->show();
    boatLoads_[piece]->run(together(jumpBy(0.3s, {0, -100}, 10), rotateBy(0.3s, 360)));
    frame_.sparkle(kBoatHome);
    if (!std::ranges::all_of(boatLoads_, &Node::visible)) return;

    // The endless rocking would otherwise go on tilting and shifting the boat while it levels out
    // and sails off.
    boat_->stopActions();
    boat_->run(together(rotateTo(0.3s, 0), moveBy(4s, {2000, 0})), hide());
    finishWithPraise();
}

}  // namespace farm::level08
