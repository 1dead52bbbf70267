#pragma once

#include "levels/kit/tool_panel.h"
#include "levels/level04/garden.h"

namespace farm::level04 {

/// The crane lifts the two logs and then the four stones onto the truck. Its icon only calls it in; from then on it
/// hangs at the top of the window, and hears the touches itself.
class TruckLoading final : public Tool, public Activity {
public:
    TruckLoading(ToolPanel& panel, Sprite* arrow, const Garden& garden);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    struct Load {
        Sprite* onGround;  // ready while it may be lifted
        Sprite* arrow;
        Sprite* inGrab;
        Point fall;  // from the grab into the truck
    };

    void becomeCurrent() override;
    void pickUp(Point finger) override;

    void addLoad(Sprite* onGround, Point inGrab, Point fall);
    void stopSteering();
    void lift(const Load& load);
    void dropOnTruck();
    void sendTruckOff();
    /// The crane glides to its rest, where it waits to be taken.
    Action comeToRest();

    const Garden& garden_;
    Sprite* truckArrow_;
    std::shared_ptr<Texture> closedGrab_ = textures().load("V4_UseTool_Crane_2.png");  // ready before the first lift
    std::vector<Load> loads_;
    const Load* carried_ = nullptr;
    size_t onTruck_ = 0;
    bool steering_ = false;
};

}  // namespace farm::level04
