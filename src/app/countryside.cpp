#include "app/countryside.h"

#include "app/motions.h"

namespace farm {
namespace {

constexpr float kCloudsEnd = -200;
constexpr Time kCrossing = 30s;

void cloudAction(Node* parent, const Sky& sky) {
    // A window wider than the design's shows more of the sky on either side: the clouds wait and leave beyond that,
    // at the design's pace.
    const float beyond = GameLayerPositionX / parent->scale().x;
    const float from = sky.cloudStartX + beyond;
    const float to = kCloudsEnd - beyond;
    const Time crossing =
        std::chrono::duration<float>(kCrossing.seconds() * (from - to) / (sky.cloudStartX - kCloudsEnd));
    for (int number = 1; number <= 5; ++number) {
        const Point start{from, randomInt(sky.lowestCloud, sky.highestCloud)};
        parent->add<Sprite>("View1_Cloud.png", start, {.scale = sky.cloudScale})
            ->run(forever(delay(5s * number), moveTo(crossing, {to, start.y}), place(start)));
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
