#include "app/countryside.h"

#include "app/motions.h"

namespace farm {
namespace {

void cloudAction(Node* parent, const Sky& sky) {
    for (int number = 1; number <= 5; ++number) {
        const Point start{sky.cloudStartX, randomInt(sky.lowestCloud, sky.highestCloud)};
        parent->add<Sprite>("View1_Cloud.png", start, {.scale = sky.cloudScale})
            ->run(forever(delay(5s * number), moveTo(30s, {-200, start.y}), place(start)));
    }
}

}  // namespace

void addSky(Node* parent, const Sky& sky) {
    parent->add<Sprite>("View1_Sky.png", sky.at, {.scale = {6, 1}});
    cloudAction(parent, sky);
}

void addWindmill(Node* parent, Point at, float scale, std::pair<int, int> frames) {
    parent->add<Sprite>("V4_PavanChaki_1.png", at, {.scale = scale})
        ->run(loopFrames(series("V4_PavanChaki_%d.png", frames.first, frames.second), 0.1s));
}

}  // namespace farm
