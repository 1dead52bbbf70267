#include "shared/countryside.h"

#include "engine/core/view.h"
#include "shared/motions.h"

namespace farm {
namespace {

constexpr float kCloudsLeaveAt = -200;
constexpr float kCloudCrossingSeconds = 30;

/// One cloud's round: it waits beyond the right edge, crosses at the pace that it has on the design and, once out of
/// sight beyond the left edge, goes back to wait. A wider window shows more on either side, so it waits further right
/// by as much; on the left it drifts on for as long as the window, whatever it shows of the sky, still shows it.
struct Drift {
    Sprite* cloud;
    Point waiting;
    Time wait;
    float pace;  // units a second

    void setOff() const {
        const Time crossing = std::chrono::duration<float>((waiting.x - kCloudsLeaveAt) / pace);
        cloud->run(delay(wait), moveTo(crossing, {kCloudsLeaveAt, waiting.y}),
                   call([drift = *this] { drift.leave(); }));
    }

    void leave() const {
        const Rect seen = cloud->parent()->toScene().around(cloud->box());
        if (seen.meets({{}, view().visibleSize()})) {
            cloud->run(moveBy(1s, {-pace, 0}), call([drift = *this] { drift.leave(); }));
            return;
        }
        cloud->setPosition(waiting);
        setOff();
    }
};

void cloudAction(Node* parent, const Sky& sky) {
    const float pace = (sky.cloudStartX - kCloudsLeaveAt) / kCloudCrossingSeconds;
    for (int number = 1; number <= 5; ++number) {
        const Point waiting{sky.cloudStartX + GameLayerPositionX, randomInt(sky.lowestCloud, sky.highestCloud)};
        auto* cloud = parent->add<Sprite>("View1_Cloud.png", waiting, {.scale = sky.cloudScale});
        Drift{cloud, waiting, 5s * number, pace}.setOff();
    }
}

}  // namespace

void addSky(Node* parent, const Sky& sky) {
    parent->add<Sprite>("View1_Sky.png", sky.at, {.scale = {sky.stretch, 1}});
    cloudAction(parent, sky);
}

void addWindmill(Node* parent, Point at, float scale, std::pair<int, int> frames) {
    parent->add<Sprite>("V4_PavanChaki_1.png", at, {.scale = scale})
        ->run(loopFrames(series("V4_PavanChaki_%d.png", frames.first, frames.second), 0.1s));
}

}  // namespace farm
