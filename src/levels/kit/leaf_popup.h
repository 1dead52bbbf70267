#pragma once

#include <span>

#include "levels/kit/task_popup.h"
#include "levels/kit/wanderers.h"

namespace farm {

/// A leaf under the magnifier, with slow germs to tap.
class LeafPopup final : public TaskPopup {
public:
    struct Germ {
        int kind;  // 1 or 2
        Point at;
    };

    /// `gone` runs when the last germ is caught and the popup has left.
    LeafPopup(LevelFrame& frame, std::string_view leafPicture, std::span<const Germ> germs, std::function<void()> gone);

    void LeafPopupOpen();
    void touchBegan(const Touch& touch) override;

private:
    Wanderers germs_{{{322, 172}, {497, 247}}, 2};
    std::function<void()> gone_;
};

}  // namespace farm
