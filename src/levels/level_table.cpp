#include "screens/level_table.h"

#include <array>

#include "levels/level07/water_melon_view.h"
#include "levels/level09/veg_store_view.h"
#include "levels/level10/eat_view.h"

namespace farm {

void startChosenLevel() {
    constexpr std::array<std::shared_ptr<Scene> (*)(), kLevelCount> kFactories{
        nullptr,  // 1
        nullptr,  // 2
        nullptr,  // 3
        nullptr,  // 4
        nullptr,  // 5
        nullptr,  // 6
        WaterMelonView7::createScene,
        nullptr,  // 8
        VegStore_View9::createScene,
        EatView10::createScene,
    };
    if (WhichLevel >= 1 && WhichLevel <= kLevelCount && kFactories[WhichLevel - 1])
        scenes().replace(kFactories[WhichLevel - 1]());
}

}  // namespace farm
