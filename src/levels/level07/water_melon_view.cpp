/*
 * Builds the level and links its steps with callbacks. The tools in the panel come first; the
 * watering can hands over to a tap on the big melon, the tap opens the carving popup, and the
 * popup's end brings the next tool. The last scarecrow part packs the panel up and offers the
 * melon as the head.
 */
#include "levels/level07/water_melon_view.h"

#include "shared/countryside.h"

namespace farm {
namespace {

constexpr Tool::Look kPole{"V7WaterM_PnlTool_Stick_1.png", "V7WaterM_Stick_1.png", {114, 354}, 215};
constexpr Tool::Look kCrossStick{"V7WaterM_PnlTool_Stick_2.png", "V7WaterM_Stick_2.png", {113, 143}, 150};
constexpr Tool::Look kStraw{"V7WaterM_PnlTool_Stick_3.png", "V7WaterM_Stick_Grass.png", {115, 345}, 150};
constexpr Tool::Look kShirt{"V7WaterM_PnlTool_Shirt.png", "V7WaterM_PnlTool_Shirt.png", {110, 152}, 80};

}  // namespace

void WaterMelonView7::init() {
    frame_.announce("WaterMelonView");
    Layer* game = frame_.game();

    addSky(game, kSkyOverOneScreen);
    frame_.addBackground("V7WaterM_BG.png");
    addParticles(game, "V4BGParticle.plist", {1000, 320});
    // The field, the rings and the bin must exist before addTools(), which passes the field and
    // the bin on by reference.
    field_.emplace(game);
    rings_.emplace(game);
    bin_.emplace(frame_, *rings_, LitterBin::Look{.z = 5, .contentScale = 0.4F, .lowestY = 80, .lift = 60});
    addTools();
    carving_.emplace(frame_, field_->carvedFace, [this] { panel_->nextTool(); });
    head_.emplace(frame_, *field_);
    melonTap_.emplace(field_->bigMelon(), Point{512, 220}, [this] { carving_->WaterMelonPopupOpn(); });
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addConfetti();
    frame_.addBottomStrip();

    // These are pointers into the optionals, so none of the four may be reset or filled again
    // while the frame uses them.
    frame_.setActivities({&*panel_, &*bin_, &*melonTap_, &*head_});
    after(1s, [this] { ViewStart(); });
}

void WaterMelonView7::addTools() {
    // The panel comes before the tools, since each is built with a reference to it.
    panel_.emplace(frame_, ToolPanel::Mount::GameLayer,
                   std::vector<ToolPanel::Page>{{3, 0.3s}, {5, 0.5s}, {7, 0.7s}, {9, 0.9s}});
    broom_.emplace(*panel_, Point{102, 354}, field_->dirtPiles);
    leafCutting_.emplace(*panel_, *field_, *bin_);
    germHunt_.emplace(*panel_, *field_, *bin_);
    digging_.emplace(*panel_, *field_);
    sowing_.emplace(*panel_, *field_);
    // melonTap_ is still empty here. That does no harm, because the callback looks at it only when
    // the can is home, long after init() has filled it.
    watering_.emplace(*panel_, *field_, [this] { melonTap_->offer(); });
    addScarecrowParts();
}

void WaterMelonView7::addScarecrowParts() {
    const auto nextPart = [this] { panel_->nextTool(); };
    scarecrowParts_.emplace_back(*panel_, kPole, std::vector{field_->pole}, nextPart);
    scarecrowParts_.emplace_back(*panel_, kCrossStick, std::vector{field_->crossStick}, nextPart);
    scarecrowParts_.emplace_back(*panel_, kStraw, std::vector{field_->straw}, nextPart);
    // The shirt has two outlines, and the front is listed first because the first one is the
    // target. The melon is offered only after the panel has been packed up.
    scarecrowParts_.emplace_back(*panel_, kShirt, std::vector{field_->shirtFront, field_->shirtBack},
                                 [this] { panel_->packUp([this] { head_->offer(); }); });
}

}  // namespace farm
