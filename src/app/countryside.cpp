#include "app/countryside.h"

#include "app/motions.h"

namespace farm {
namespace {

constexpr float kCloudsLeaveAt = -200;
constexpr float kCloudCrossingSeconds = 30;

/// The clouds wait and vanish beyond the edges of the design. A wider window shows more on either side, so their road
/// is longer by as much at each end, and they keep the pace that they have on the design.
void cloudAction(Node* parent, const Sky& sky) {
    const float start = sky.cloudStartX + GameLayerPositionX;
    const float end = kCloudsLeaveAt - GameLayerPositionX;
    const Time crossing =
        std::chrono::duration<float>(kCloudCrossingSeconds * (start - end) / (sky.cloudStartX - kCloudsLeaveAt));
    for (int number = 1; number <= 5; ++number) {
        const Point waiting{start, randomInt(sky.lowestCloud, sky.highestCloud)};
        parent->add<Sprite>("View1_Cloud.png", waiting, {.scale = sky.cloudScale})
            ->run(forever(delay(5s * number), moveTo(crossing, {end, waiting.y}), place(waiting)));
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
