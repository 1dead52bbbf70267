#include "screens/level_table.h"

#include <array>

#include "levels/level06/tractor_view.h"
#include "levels/level08/fish_view.h"
#include "levels/level10/eat_view.h"

namespace farm {

void startChosenLevel() {
    constexpr std::array<std::shared_ptr<Scene> (*)(), kLevelCount> kFactories{nullptr, nullptr,
                                                                               nullptr, nullptr,
                                                                               nullptr, TractorView6::createScene,
                                                                               nullptr, FishView8::createScene,
                                                                               nullptr, EatView10::createScene};
    if (WhichLevel >= 1 && WhichLevel <= kLevelCount) scenes().replace(kFactories[WhichLevel - 1]());
}

}  // namespace farm
