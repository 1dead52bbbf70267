#pragma once

#include "levels/level08/pond_tool.h"

namespace farm::level08 {

/// A boat sails in, and the child carries five pieces of litter into it, one at a time.
class LitterPlucking final : public PondTool {
public:
    LitterPlucking(ToolPanel& panel, Pond& pond);

private:
    void becomeCurrent() override;
    void pickUp(Point finger) override;
    void workAtTip() override;
    void release() override;
    void BoatEnter();
    void pluck(size_t piece);
    void dropIntoBoat(size_t piece);
    void hideArrows();

    Sprite* boat_;
    // The same pieces in the pond, in the jaws and in the boat, and the arrows over them.
    std::vector<Sprite*> litter_, pluckerLoads_, boatLoads_, arrows_;
    std::optional<size_t> carried_;
    bool boatEntered_ = false;
};

}  // namespace farm::level08
