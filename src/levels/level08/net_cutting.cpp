/*
 * Leaves the child only to place the cutter; from there a chain of actions does the work.
 * workAtTip() starts it once the arrow is reached, snipAt() builds each stop, and the callback at
 * each stop drops some pieces of the net. The last callback also frees the fish and finishes the
 * step.
 */
#include "levels/level08/net_cutting.h"

namespace farm::level08 {
namespace {

constexpr Tool::Look kCutter{"V3_Pnl_Tool_6.png", "V3_Use_Tool_6.png", {118, 362}, 100, {50, 180}};
constexpr std::array<Point, 9> kPieces{{{770, 55},
                                        {676, -186},
                                        {921, -56},
                                        {939, -296},
                                        {1201, -170},
                                        {1346, -366},
                                        {1464, -19},
                                        {1392, -184},
                                        {1629, -166}}};

/// Where the cutter stops to snip, in the pond's units.
constexpr std::array<Point, 3> kSnips{{{783.6863, -156.4706}, {1118.9804, -352.549}, {1407.2157, -352.549}}};

}  // namespace

NetCutting::NetCutting(ToolPanel& panel, Pond& pond) : PondTool(panel, pond, kCutter) {
    for (int number = 1; const Point at : kPieces)
        pieces_.push_back(pond.depths().net->add<Sprite>(numbered("V8_NetCutPart_%d.png", number++), at));
}

void NetCutting::pickUp(Point finger) {
    PondTool::pickUp(finger);
    pond_.pointAt({770, 67});
}

void NetCutting::workAtTip() {
    if (!reaches(pond_.dropArrow())) return;
    letGo();
    restIcon(Spent);
    pond_.dropArrow()->hide();

    audio().loopEffect("GrassCut.mp3");
    // This and the two loops below run beside the snipping and go on until freeFish() stops them.
    inHand_->run(loopFrames({"V3_Use_Tool_6.png", "V3_Use_Tool_6_1.png"}, 0.2s));
    inHand_->run(forever(swing(-10, 0.5s)));
    inHand_->run(forever(jumpBy(3s, {}, 60)));
    inHand_->run(snipAt(kSnips[0], [this] { dropPieces(1, 2); }), snipAt(kSnips[1], [this] { dropPieces(3, 4); }),
                 snipAt(kSnips[2], [this] { freeFish(); }));
}

Action NetCutting::snipAt(Point spot, std::function<void()> cut) const {
    // The spot is given in the net's space but the cutter moves in that of the panel's hands, so
    // it is converted, once, when the action is built.
    return sequence(moveTo(0.3s, beside(*pond_.depths().net, spot, *panel_.hands())), delay(2s), call(std::move(cut)));
}

void NetCutting::dropPieces(int first, int last) {
    // Pieces are numbered from 1 and last is included: dropPieces(3, 4) takes pieces_[2] and
    // pieces_[3].
    for (int number = first; number <= last; ++number)
        pieces_[number - 1]->run(together(moveBy(0.5s, {0, -500}), fadeTo(0.5s, 0), rotateBy(0.5s, -360)));
}

void NetCutting::freeFish() {
    pond_.shoal().smile();
    dropPieces(5, 9);
    audio().stopAllEffects();
    frame_.celebrate({1066, -170});
    // Must come before the run() below, or it would cancel the delayed GermsMove() too.
    inHand_->stopActions();
    inHand_->run(delay(0.5s), call([this] { pond_.shoal().GermsMove(); }));
    finish();
}

}  // namespace farm::level08
