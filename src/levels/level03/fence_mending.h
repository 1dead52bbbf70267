#pragma once

#include <array>

#include "levels/level03/repair_popup.h"

namespace farm::level03 {

/// Five new pickets go into the fence, each into a gap of its own. The last two look alike.
class FenceMending final : public RepairPopup {
public:
    FenceMending(LevelFrame& frame, std::function<void()> done);

    void FencePopupOpn() { openWithParts(); }

private:
    void fit(int part, Sprite* target) override;

    Sprite* rightPart_;
    std::array<Sprite*, 4> fenceCracks_{};  // The fifth picket is missing altogether.
};

}  // namespace farm::level03
