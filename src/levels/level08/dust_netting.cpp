/*
 * Lets a net scoop up floating clumps one by one. clumps_ and loads_ run in parallel, so a clump
 * reached by the tip is hidden on the water and its twin of the same index is shown in the net.
 * The visibility of the clumps is the record of what is left.
 */
#include "levels/level08/dust_netting.h"

#include <algorithm>

namespace farm::level08 {
namespace {

constexpr Tool::Look kDustNet{"V8_Pnl_Dust_Net.png", "V8_UseTool_DustNet.png", {122, 131}, 138, {-50, -80}};

struct Clump {
    Point afloat;
    std::string_view lifted;
    Point inNet;
};
constexpr std::array<Clump, 4> kClumps{{{{976, 61}, "V8_Net_Dust_1_2.png", {84, 86}},
                                        {{1372, 61}, "V8_Net_Dust_2_2.png", {80, 84}},
                                        {{819, -7}, "V8_Net_Dust_3.png", {80, 94}},
                                        {{1117, -23}, "V8_Net_Dust_4.png", {80, 100}}}};

}  // namespace

DustNetting::DustNetting(ToolPanel& panel, Pond& pond) : PondTool(panel, pond, kDustNet) {
    inHand_->setScale(0.8);
    inHand_->add<Sprite>("V8_UseTool_DustNet_BackPart.png", inHand_->middle(), {.z = -2});
    for (int number = 1; const Clump& clump : kClumps) {
        clumps_.push_back(pond.depths().dust->add<Sprite>(numbered("V8_Net_Dust_%d.png", number++), clump.afloat));
        clumps_.back()->run(forever(sway({-30, 0}, 3s)));
        // At z -1 a load lies in front of the net's back part, which is at -2.
        loads_.push_back(
            inHand_->add<Sprite>(clump.lifted, clump.inNet, {.z = -1, .scale = 0.75, .rotation = 90, .hidden = true}));
    }
}

void DustNetting::pickUp(Point finger) {
    PondTool::pickUp(finger);
    inHand_->run(rotateTo(0.5s, -75));
}

void DustNetting::release() {
    // A turn to -75 degrees that is still running would otherwise work against the turn back.
    inHand_->stopActions();
    inHand_->run(rotateTo(0.5s, 0));
    PondTool::release();
}

void DustNetting::workAtTip() {
    const auto clump = firstReached(clumps_);
    // The half second is asked about only once a clump is reached, and a refusal leaves that clump
    // afloat.
    if (!clump || !frame_.playAtMostEvery(0.5s, "Web_Clean.mp3")) return;
    clumps_[*clump]->hide();
    loads_[*clump]->show();
    if (std::ranges::none_of(clumps_, &Node::visible)) finishWithPraise();
}

}  // namespace farm::level08
