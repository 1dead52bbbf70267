/*
 * Builds the farm scene in init() and hands touches and key releases on to the frame. The field's
 * sprites come first, then the side panel, then the tools that work with both. The callback given
 * to the grass cutter starts the repairs.
 */
#pragma once

#include "levels/level03/grass_cutting.h"
#include "levels/level03/hoeing.h"
#include "levels/level03/manuring.h"
#include "levels/level03/repairs.h"
#include "levels/level03/sowing.h"
#include "levels/level03/stone_picking.h"
#include "levels/level03/watering.h"

namespace farm {

/// Level 3: the field is worked with six tools, and then the fence, the pipe and the wall are mended.
class Farm_View3 final : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return sceneWith(make<Farm_View3>()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void ViewStart();

    LevelFrame frame_{*this};
    // Empty until init() fills it. The tools keep a reference to the field, so it is declared
    // above them and destroyed after them.
    std::optional<level03::Field> field_;
    std::optional<ToolPanel> sidePanel_;
    std::optional<level03::StonePicking> stonePicking_;
    std::optional<level03::Manuring> manuring_;
    std::optional<level03::Hoeing> hoeing_;
    std::optional<level03::Sowing> sowing_;
    std::optional<level03::Watering> watering_;
    std::optional<level03::GrassCutting> grassCutting_;
    std::optional<level03::Repairs> repairs_;
};

}  // namespace farm
