#include "app/countryside.h"

#include "app/layout.h"
#include "app/motions.h"

namespace farm {
namespace {

/// As far from the design's middle as `x`, measured in widths of the window: a cloud that waits out of sight at
/// 1136 x 640 waits out of sight in a wider window too.
float widened(float x) { return kMiddle.x + (x - kMiddle.x) * (ViewResolutionSize.width / screenSize.width); }

void cloudAction(Node* parent, const Sky& sky) {
    for (int number = 1; number <= 5; ++number) {
        const Point start{widened(sky.cloudStartX), randomInt(sky.lowestCloud, sky.highestCloud)};
        parent->add<Sprite>("View1_Cloud.png", start, {.scale = sky.cloudScale})
            ->run(forever(delay(5s * number), moveTo(30s, {widened(-200), start.y}), place(start)));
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
