/*
 * Puts the first level together and wires its steps to one another. `init` builds the parts in
 * order of need, as later ones take references to earlier ones, and then gives the four touch
 * activities to the frame. From there callbacks carry the level: the cleared yard brings in the
 * tool panel, the tissue starts the egg painting and the stable visit, and `finishPart` ends the
 * level when both are done.
 */
#include "levels/level01/animal_clean_view.h"

#include <utility>

#include "levels/level01/hen.h"
#include "shared/countryside.h"

namespace farm {
namespace {

/// The yard is seen from afar: at this scale, and shifted by so much from the design's middle.
constexpr float kRestScale = 0.5F;
constexpr Point kRestShift{-350, 200};

constexpr std::array<Point, 7> kTrees{
    {{123, 150}, {483, 130}, {788, 135}, {1773, 145}, {2128, 195}, {2438, 170}, {2693, 165}}};

level01::DungClearing::Layout dungOn(Node* level) {
    return {.ground = level,
            .poops = {inScene(162, 187), inScene(424, 187), inScene(878, 137), inScene(764, 127), inScene(207, 69),
                      inScene(473, 41)},
            .bin = inScene(1038, 87),
            .pan = inScene(845, 58),
            .lowestY = atEdges(0, 65).y,
            .tipping = {22, 183},
            .arrow = {-2, 113},
            .arrowScale = 1};
}

}  // namespace

void AnimalClean_View1::init() {
    frame_.announce("AnimalCleanView");
    Orbenza::removeOrbenzaRewardListener();

    addScenery();
    // `tools_` is still empty here. The callback reads it when the yard has been cleared, by which
    // time `addTools` has filled it.
    clearing_.emplace(frame_, dungOn(this), hintRings_, [this] { tools_->SidePanelCome(); });
    addAnimals();
    scaleAboutDesignMiddle(*frame_.game());
    camera_.emplace(frame_.game(), kRestScale, kRestShift);
    addTools();
    eggPainting_.emplace(frame_, rewards_, [this] { finishPart(eggDone_); });
    stableVisit_.emplace(frame_, *horse_, [this] { finishPart(horseDone_); });
    frame_.addHitPoint(this);
    frame_.addSparkle(this);
    frame_.addConfetti();
    frame_.addBottomStrip();

    // These point into the optionals themselves, so all four must be filled by now and must not be
    // emplaced again.
    frame_.setActivities({&*clearing_, &*tools_, &*eggPainting_, &*stableVisit_});
    after(1s, [this] { ViewStart(); });
}

void AnimalClean_View1::addScenery() {
    Layer* yard = frame_.game();
    addSky(yard, skyFromAfar(kRestScale, kRestShift));
    // `exchange` hands back the old value and stores its opposite, so the first, third, fifth and
    // seventh trees are mirrored.
    for (bool flipped = true; const Point at : kTrees)
        yard->add<Sprite>("View1_Tree.png", at)->setFlippedX(std::exchange(flipped, !flipped));
    addParticles(yard, "LeafParticle.plist", {1218, 214});
    frame_.addTiles("View1Bg_%d.png");
    yard->add<Sprite>("View1_Chimni_Part.png", {1414, 520});
}

void AnimalClean_View1::addAnimals() {
    level01::addHen(frame_.game());
    pigs_.emplace(frame_);
    // The horse comes before the dog, which is given a reference to it.
    horse_.emplace(frame_, Point{1272, 8}, 0.6F);
    frame_.game()->add<Sprite>("V1_HorseTentFront.png", {1191, -151});
    dog_.emplace(frame_, *horse_);
}

void AnimalClean_View1::addTools() {
    // The order of these lines is the order of the turns, since tools are numbered as they are
    // made. The magnifier is number 3 and so opens the second page.
    tools_.emplace(frame_, ToolPanel::Mount::LevelLayer, std::vector<ToolPanel::Page>{{3, 0.3s}});
    soap_.emplace(*tools_, *camera_, *pigs_);
    waterPipe_.emplace(*tools_, *camera_, *pigs_);
    magnifier_.emplace(*tools_, *dog_);
    plaster_.emplace(*tools_, *dog_, hintRings_);
    tissue_.emplace(*tools_, *camera_, *dog_, [this] {
        eggPainting_->start();
        stableVisit_->start();
    });
}

void AnimalClean_View1::finishPart(bool& partDone) {
    partDone = true;
    // The latch is touched only once both parts are done, and it keeps a repeated report from
    // ending the level twice.
    if (eggDone_ && horseDone_ && !std::exchange(levelEndLatch_, true)) frame_.endLevel();
}

}  // namespace farm
