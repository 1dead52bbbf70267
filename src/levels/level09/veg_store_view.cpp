/*
 * Builds the scene of level nine and links its steps by callbacks. The litter comes first, then
 * the mangoes, whose end brings in the side panel with the tools. Soaking the clay away makes the
 * fruit board ready to be tapped, which opens the puzzle, and that ends the level.
 */
#include "levels/level09/veg_store_view.h"

#include "shared/countryside.h"

namespace farm {

void VegStore_View9::init() {
    frame_.announce("VegStoreView");
    Layer* game = frame_.game();

    addSky(game, kSkyOverOneScreen);
    frame_.addBackground("V9_BG.png");
    stall_.emplace(game);
    rings_.emplace(game);
    bin_.emplace(frame_, *rings_, LitterBin::Look{.z = 0, .contentScale = 1, .lowestY = 30, .lift = 30});
    // The callbacks read panel_ only when they run, so the popups can be made before the panel is.
    // They have to be: addTools hands the stitching popup to the needle.
    puzzle_.emplace(frame_, stall_->fruitBoard, [this] { panel_->leaveAndEndLevel(); });
    stitching_.emplace(frame_, stall_->clothCrack, [this] { panel_->nextTool(); });
    addTools();
    mangoes_.emplace(frame_, *stall_, [this] { panel_->SidePanelCome(); });
    boardTap_.emplace(stall_->fruitBoard, Point{880, 450}, [this] {
        // Inert again, so that the board is not offered once its puzzle is opening.
        stall_->fruitBoard->setOpacity(Inert);
        puzzle_->BoardPopupOpn();
    });
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addConfetti();
    frame_.addBottomStrip();

    frame_.setActivities({&*bin_, &*mangoes_, &*panel_, &*boardTap_});
    after(1s, [this] { ViewStart(); });
}

void VegStore_View9::addTools() {
    panel_.emplace(frame_, ToolPanel::Mount::GameLayer, std::vector<ToolPanel::Page>{{3, 0.3s}, {5, 0.5s}});
    broom_.emplace(*panel_, Point{96, 347}, stall_->dirtPiles);
    leafTrimming_.emplace(*panel_, *stall_);
    wiping_.emplace(*panel_, *stall_, *rings_);
    needle_.emplace(*panel_, *stitching_);
    sandPouring_.emplace(*panel_, *stall_);
    soaking_.emplace(*panel_, *stall_, [this] {
        stall_->fruitBoard->setOpacity(Ready);
        boardTap_->offer();
    });
}

void VegStore_View9::ViewStart() {
    audio().playEffect("Panel Entry.mp3");
    bin_->collect(stall_->litter, 0, [this] { mangoes_->start(); });
}

}  // namespace farm
