/*
 * Starts the level numbered in WhichLevel by calling its scene factory from a table.
 */
#include "screens/level_table.h"

#include <array>

#include "levels/level01/animal_clean_view.h"
#include "levels/level02/bedroom_view.h"
#include "levels/level03/farm_view.h"
#include "levels/level04/garden_clean_view.h"
#include "levels/level05/farm_view.h"
#include "levels/level06/tractor_view.h"
#include "levels/level07/water_melon_view.h"
#include "levels/level08/fish_view.h"
#include "levels/level09/veg_store_view.h"
#include "levels/level10/eat_view.h"

namespace farm {

void startChosenLevel() {
    // The order is the level number: WhichLevel 10 calls entry 9, EatView10. Raising kLevelCount
    // without adding a factory still compiles but leaves a null pointer at the end, which the
    // range check below would let through.
    constexpr std::array<std::shared_ptr<Scene> (*)(), kLevelCount> kFactories{
        AnimalClean_View1::createScene, BedRoomClean_View2::createScene, Farm_View3::createScene,
        GardenCleanView4::createScene,  FarmView5::createScene,          TractorView6::createScene,
        WaterMelonView7::createScene,   FishView8::createScene,          VegStore_View9::createScene,
        EatView10::createScene};
    if (WhichLevel >= 1 && WhichLevel <= kLevelCount) scenes().replace(kFactories[WhichLevel - 1]());
}

}  // namespace farm
