/*
 * Works out how the design fits the window and stores it in the shared globals.
 */
#include "shared/layout.h"

#include "engine/core/view.h"

namespace farm {

void fitScreen() {
    constexpr float kMuchLonger = 35;
    // The farm is drawn for these shapes; a window beyond them plays at the nearer one, between bars.
    view().keepShapeWithin(kNarrowestShape, kWidestShape);
    // Read after the shape limit is set, since the limit decides this size.
    const Size window = view().picture().size;
    const bool portrait = window.width < window.height;
    CurscreenSize = window;
    Device_Resosultion_Height = window.height;
    screenSize = portrait ? Size{kDesignSize.height, kDesignSize.width} : kDesignSize;

    // A 1024 x 768 window gives a view of 1136 x 852, a shift of 106 upwards and an inset of 33.
    // The other axis keeps its initial zeros, which relies on a single call at launch.
    if (kDesignSize.width / kDesignSize.height >= window.width / window.height) {
        ViewResolutionSize = {kDesignSize.width, kDesignSize.width / window.width * window.height};
        GameLayerPositionY = (ViewResolutionSize.height - kDesignSize.height) / 2;
        if (ViewResolutionSize.height > kDesignSize.height + kMuchLonger) LongdeviceScaleYDiff = portrait ? 35 : 33;
        view().setDesignResolution(kDesignSize, FitPolicy::FixedWidth);
    } else {
        ViewResolutionSize = {window.width * (kDesignSize.height / window.height), kDesignSize.height};
        GameLayerPositionX = (ViewResolutionSize.width - kDesignSize.width) / 2;
        if (ViewResolutionSize.width > kDesignSize.width + kMuchLonger) LongdeviceScaleXDiff = 35;
        view().setDesignResolution(kDesignSize, FitPolicy::FixedHeight);
    }
}

}  // namespace farm
