#include "screens/level_table.h"

#include <array>

#include "levels/level04/garden_clean_view.h"
#include "levels/level05/farm_view.h"
#include "levels/level10/eat_view.h"

namespace farm {

void startChosenLevel() {
    constexpr std::array<std::shared_ptr<Scene> (*)(), kLevelCount> kFactories{
        nullptr,  // 1
        nullptr,  // 2
        nullptr,  // 3
        GardenCleanView4::createScene,
        FarmView5::createScene,
        nullptr,  // 6
        nullptr,  // 7
        nullptr,  // 8
        nullptr,  // 9
        EatView10::createScene,
    };
    if (WhichLevel >= 1 && WhichLevel <= kLevelCount && kFactories[WhichLevel - 1])
        scenes().replace(kFactories[WhichLevel - 1]());
}

}  // namespace farm
