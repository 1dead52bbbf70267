/*
 * Builds the bedroom level and leads it from stage to stage by callbacks. Clearing the dust brings
 * in the panel, whose tools open their tasks one by one. The end of the painting retires the tools
 * and offers the drawer and the sofa, and the level ends when both are done.
 */
#include "levels/level02/bedroom_view.h"

namespace farm {

void BedRoomClean_View2::init() {
    frame_.announce("BedroomCleanView", "BedRoomCleanViewEnd");
    Orbenza::removeOrbenzaRewardListener();

    // The room has to exist first, since the tools, tasks and taps are given it or its sprites.
    // The callbacks may name parts that are built further down, because they look them up only
    // when they run.
    room_.emplace(frame_);
    dust_.emplace(frame_, hintRings_, [this] { tools_->SidePanelCome(); });
    tools_.emplace(frame_, *room_, [this] { openTaskOf(tools_->toolIndex()); });
    chimney_.emplace(*room_, *tools_);
    floor_.emplace(*room_, *tools_);
    window_.emplace(*room_, *tools_);
    sofa_.emplace(frame_, *room_, [this] { finishPart(sofaDone_); });
    spiders_.emplace(*room_, *tools_);
    picture_.emplace(frame_, *room_, rewards_, [this] { tools_->retire([this] { offerFurniture(); }); });
    drawer_.emplace(frame_, *room_, hintRings_, [this] { finishPart(drawerDone_); });
    drawerTap_.emplace(this, room_->tableDrawer, [this] { drawer_->DrawerPopupOpen(); });
    sofaTap_.emplace(this, room_->sofa, [this] { sofa_->SofaPopupOpn(); });
    frame_.addHitPoint(this);
    frame_.addSparkle(this);
    frame_.addConfetti();
    frame_.addBottomStrip();

    frame_.setActivities({&*dust_, &*tools_, &*drawerTap_, &*sofaTap_});
    after(1s, [this] { ViewStart(); });
}

void BedRoomClean_View2::openTaskOf(int tool) {
    // Tool 5 has no case of its own: whatever is not 1 to 4 opens the picture.
    switch (tool) {
        case 1: return floor_->FloorPopupOpn();
        case 2: return window_->WindowPopupOpn();
        case 3: return chimney_->FirePopupOpn();
        case 4: return spiders_->SpiderPopupOpen();
        default: return picture_->ColorPopupOpn();
    }
}

void BedRoomClean_View2::offerFurniture() {
    // In the room's units.
    constexpr Point kHandFromDrawer{74, 16};
    constexpr Point kHandFromSofa{-94, 63};
    drawerTap_->offer(beside(*room_->tableDrawer, kHandFromDrawer, *this));
    sofaTap_->offer(beside(*room_->sofa, kHandFromSofa, *this));
}

void BedRoomClean_View2::finishPart(bool& partDone) {
    partDone = true;
    if (drawerDone_ && sofaDone_) frame_.endLevel();
}

}  // namespace farm
