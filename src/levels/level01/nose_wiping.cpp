/*
 * Rubs the drips off the dog's nose and then closes the side panel. While the tissue is dragged,
 * `work` picks the first drip under the finger that still shows and rubs it. Each drip rubbed away
 * raises the step count, and when that equals the number of drips, the tool retires with the
 * panel's farewell as its last action.
 */
#include "levels/level01/nose_wiping.h"

#include <algorithm>

namespace farm::level01 {
namespace {

constexpr Point kNoseFromDog{176, 105};  // in the yard's units

}  // namespace

NoseWiping::NoseWiping(ToolPanel& panel, Camera& camera, Dog& dog, std::function<void()> done)
    : ZoomingTool(panel,
                  {.icon = "V1_PnlTool_TissuePaper.png",
                   .inHand = "V1_UseTool_TissuePaper.png",
                   .home = {116, 109},
                   .lowestY = 65},
                  camera, {-400, 600}),
      dog_(dog),
      done_(std::move(done)) {}

void NoseWiping::work(Point finger) {
    const auto found = std::ranges::find_if(
        dog_.drips(), [&](const Sprite* each) { return each->opacity() != 0 && isOn(each, finger); });
    if (found == dog_.drips().end()) return;
    if (frame_.playAtMostEvery(1.6s, "towel.mp3")) whimper();

    if (!rubAway(*found, 3)) return;
    frame_.sparkle(*dog_.body(), kNoseFromDog);
    if (++stepCounter_ < std::ssize(dog_.drips())) return;

    dog_.smile();
    // This sequence shrinks the icons after 1 s, waits the 0.5 s that takes, and sends the panel
    // off; `done_` follows 0.5 s after it has left.
    retire(sequence(delay(1s), call([this] { shrinkIcons(); }), delay(0.5s), panel_.leave(), delay(0.5s), call(done_)));
}

void NoseWiping::whimper() {
    // Cuts off the last whimper, so that two never sound at once.
    audio().stopEffect(dogVoiceId_);
    dogVoiceId_ = audio().playEffect(numbered("DogSadExpression_%d.mp3", randomInt(1, 3)));
}

void NoseWiping::shrinkIcons() {
    audio().playEffect("Panel Exit.mp3");
    for (int number = 1; number <= panel_.toolCount(); ++number)
        panel_.tool(number).icon()->run(backIn(scaleTo(0.5s, 0)));
}

}  // namespace farm::level01
