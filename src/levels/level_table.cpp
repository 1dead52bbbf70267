#include "screens/level_table.h"

#include <array>

#include "levels/level01/animal_clean_view.h"
#include "levels/level10/eat_view.h"

namespace farm {

void startChosenLevel() {
    constexpr std::array<std::shared_ptr<Scene> (*)(), kLevelCount> kFactories{
        AnimalClean_View1::createScene,
        nullptr,  // 2
        nullptr,  // 3
        nullptr,  // 4
        nullptr,  // 5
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
