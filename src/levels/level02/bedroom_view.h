/*
 * Declares the layer that owns all parts of the bedroom level. Touches go straight to the frame,
 * and the callbacks set up in `init` decide what happens next.
 */
#pragma once

#include "levels/level02/chimney_sweeping.h"
#include "levels/level02/drawer_cleaning.h"
#include "levels/level02/dust_clearing.h"
#include "levels/level02/floor_mending.h"
#include "levels/level02/furniture_tap.h"
#include "levels/level02/picture_painting.h"
#include "levels/level02/room_tools.h"
#include "levels/level02/sofa_mending.h"
#include "levels/level02/spider_catching.h"
#include "levels/level02/window_glazing.h"

namespace farm {

/// Level 2: the litter is cleared from a bedroom, five tools each open a task, and then the drawer and the sofa are
/// seen to in either order.
class BedRoomClean_View2 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<BedRoomClean_View2>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    // Runs a second after `init`, which has filled `dust_` by then.
    void ViewStart() { dust_->start(); }
    void openTaskOf(int tool);
    void offerFurniture();
    // `partDone` is `drawerDone_` or `sofaDone_`, passed by reference so that one method serves
    // both.
    void finishPart(bool& partDone);

    // Must stay ahead of the members below: `rewards_` takes it while the layer is being
    // constructed. Destruction runs the other way, so the parts go before the room and the frame
    // they refer to.
    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_Level_2_ThumbButtons%d"};
    HintRings hintRings_{this};
    // This and the parts below are empty until `init` fills them. They are used without a check,
    // so nothing may call on them earlier.
    std::optional<level02::Room> room_;
    std::optional<level02::DustClearing> dust_;
    std::optional<level02::RoomTools> tools_;
    std::optional<level02::ChimneySweeping> chimney_;
    std::optional<level02::FloorMending> floor_;
    std::optional<level02::WindowGlazing> window_;
    std::optional<level02::SofaMending> sofa_;
    std::optional<level02::SpiderCatching> spiders_;
    std::optional<level02::PicturePainting> picture_;
    std::optional<level02::DrawerCleaning> drawer_;
    std::optional<level02::FurnitureTap> drawerTap_, sofaTap_;
    bool drawerDone_ = false;
    bool sofaDone_ = false;
};

}  // namespace farm
