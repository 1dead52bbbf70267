/*
 * Dresses the fruits in the net that was knitted. woolChosen() sets the picture of the cloth and
 * of the hidden nets from one number, and finished() shows them.
 */
#include "levels/level04/net_knitting.h"

namespace farm::level04 {

NetKnitting::NetKnitting(ToolPanel& panel, RewardPopup& rewards, const Garden& garden)
    : KnittingPopup(panel.frame(), "V4_NetPopup_Net_0.png", rewards, 1), panel_(panel), garden_(garden) {
    // One stopped burst is prepared for each net, so finished() only has to restart them.
    for (const Sprite* net : garden.nets)
        bursts_.push_back(addStoppedParticles(frame_.game(), "MangoParticle.plist", net->position(), 30));
}

void NetKnitting::woolChosen(int wool) {
    cloth()->setPicture(numbered("V4_NetPopup_Net_%d.png", wool));
    for (Sprite* net : garden_.nets) net->setPicture(numbered("V4_FruitNet_%d.png", wool));
}

void NetKnitting::finished() {
    audio().playEffect("PARTICLE1.mp3");
    for (Sprite* net : garden_.nets) {
        net->show();
        net->setScale(1.1);
        net->run(backOut(scaleTo(0.5s, 1)));
    }
    for (ParticleSystem* burst : bursts_) burst->restart();
    frame_.praise();
    panel_.nextTool();
}

}  // namespace farm::level04
