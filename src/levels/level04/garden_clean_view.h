/*
 * Passes touches and keys to the frame, and owns the whole level as members. The frame, garden and
 * panel come with the object itself, while the steps are filled in by init().
 */
#pragma once

#include "levels/kit/leaf_popup.h"
#include "levels/level04/log_chopping.h"
#include "levels/level04/mango_picking.h"
#include "levels/level04/net_knitting.h"
#include "levels/level04/truck_loading.h"

namespace farm {

/// Level 4: a felled tree is chopped and carted off, and the fruits get nets, are rid of germs and are picked.
class GardenCleanView4 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<GardenCleanView4>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void ViewStart() { panel_.SidePanelCome(); }
    void germsCaught();

    // Declared first because the rewards, garden and panel are built from it. Members are
    // destroyed in reverse order, so it also outlives them all.
    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_Level_4_ThumbButtons%d"};
    level04::Garden garden_{frame_};
    ToolPanel panel_{frame_, ToolPanel::Mount::GameLayer, {{3, 0.3s}}};
    // Each step is empty until init() emplaces it, and must not be dereferenced before then. They
    // are declared after garden_ and panel_, to which they are given references, and so are
    // destroyed before them.
    std::optional<level04::LogChopping> chopping_;
    std::optional<level04::TruckLoading> loading_;
    std::optional<PopupOpener> wool_;
    std::optional<level04::NetKnitting> knitting_;
    std::optional<PopupOpener> magnifier_;
    std::optional<LeafPopup> germHunt_;
    std::optional<level04::MangoPicking> picking_;
};

}  // namespace farm
