/*
 * Runs the popup in which a brush is steered up a bent pipe to a bird. On opening, a ghost of the
 * brush shows the way, and the real brush becomes ready after the ghost's first trip. A drag ends
 * at the bird, at a wall or with the finger lifted; the last two send the brush home for another
 * try. Reaching the bird drops the egg, and then the task finishes and the fire is lit in the
 * room.
 */
#include "levels/level02/chimney_sweeping.h"

#include <algorithm>

#include "levels/kit/hints.h"

namespace farm::level02 {
namespace {

constexpr Point kPipeFoot{356, 140};
constexpr Point kPerch{775, 471};
constexpr std::array<Point, 5> kWayUp{{{369, 216}, {533, 220}, {551, 367}, {769, 358}, {769, 469}}};

/// A wall's picture is tall and thin: unturned, it stands upright.
struct Wall {
    Point at;
    float rotation = 0;
    // Stretches the picture along its height, before the turn: 0.6 with a rotation of 90 makes a
    // short level wall, 1.5 unturned a tall upright one.
    float length = 1;
};
constexpr std::array<Wall, 12> kWalls{{{{295, 178}},
                                       {{360, 281}, 90},
                                       {{476, 383}},
                                       {{610, 421}, 90},
                                       {{714, 524}},
                                       {{426, 55}},
                                       {{531, 150}, 90},
                                       {{607, 193}},
                                       {{660, 291}, 90, 0.6},
                                       {{777, 234}, 90},
                                       {{842, 391}, 0, 1.5},
                                       {{358, 72}, 90}}};

}  // namespace

ChimneySweeping::ChimneySweeping(Room& room, ToolPanel& tools) : ToolTask(room, tools) {
    add("Popup_BoxBackPart.png", {568, 290});
    add("V2_FirePop_Pipe.png", {568, 290});
    egg_ = add("V1_FirePop_Egg.png", kPerch, {.hidden = true});
    bird_ = add("V1_FirePop_Bird.png", kPerch, {.scale = 0.7});
    bird_->run(forever(sway({0, 10}, 3s)));
    ghost_ = add("V2_FirePop_MoveTool.png", kPipeFoot, {.opacity = 150});
    Sprite* brush = add("V2_FirePop_MoveTool.png", kPipeFoot, {.opacity = Inert});
    brush_ = {frame_, brush};
    twinkles_ = addStoppedParticles(brush, "FireToolMagicPart.plist", brush->middle(), -1);
    addBox();
    // The sprites stay hidden and serve to work out the boxes, turn and stretch included. The
    // boxes are copies, so moving a sprite later would not move its wall.
    for (const auto& [at, rotation, length] : kWalls)
        walls_.push_back(
            add("FirePop_Dummy.png", at, {.scale = {1, length}, .rotation = rotation, .hidden = true})->box());
}

void ChimneySweeping::FirePopupOpn() {
    open([this] {
        brush_->run(pulse(0.9));
        showTheWay();
    });
}

void ChimneySweeping::showTheWay() {
    std::vector<Action> legs;
    legs.reserve(kWayUp.size());
    for (const Point bend : kWayUp) legs.push_back(moveTo(0.5s, bend));
    // Five legs of 0.5 s bring the ghost to the top after 2.5 s. Until then the brush stays inert,
    // so the way is shown once in full before the child's turn.
    ghost_->run(forever(sequence(std::move(legs)), call([this] { brush_->setOpacity(Ready); }), place(kPipeFoot)));
}

void ChimneySweeping::touchBegan(const Touch& touch) {
    // A touch beside the brush leaves the ghost going. The first one that picks it up ends the
    // ghost until the popup is opened again.
    if (!brush_.pickUp(touch)) return;
    twinkles_->restart();
    stopAndHide(ghost_);
}

void ChimneySweeping::touchMoved(const Touch& touch) {
    if (!brush_.follow(touch)) return;
    // The bird comes before the walls, so a brush that touches both at the narrow top has arrived.
    if (brush_->meets(bird_)) return reachBird();
    if (std::ranges::none_of(walls_, [box = brush_->box()](const Rect& wall) { return wall.meets(box); })) return;
    frame_.hold(0.5s);
    // Ends the drag here, so that `touchEnded` finds nothing to release and does not send the
    // brush home a second time.
    brush_.letGo();
    brush_->run(brush_.flyHome());
    twinkles_->stop();
}

void ChimneySweeping::touchEnded(const Touch& /*touch*/) {
    if (!brush_.release()) return;
    twinkles_->stop();
    brush_->run(brush_.flyHome(), pulse(0.9));
}

void ChimneySweeping::reachBird() {
    bird_->run(repeat(4, press(0.15s, {0.6, 0.7}, 0.7)));
    brush_.putDown();
    // The egg drops once the brush is hidden. Its fall takes 0.5 s of the 2 s delay, which leaves
    // 1.5 s for its dance before the task finishes.
    brush_->run(moveTo(0.5s, {776, 472}), hide(), call([this] { dropEgg(); }), delay(2s),
                call([this] { finish([this] { lightFire(); }); }));
}

void ChimneySweeping::dropEgg() {
    egg_->show();
    egg_->run(backOut(moveTo(0.5s, {774, 280})), call([this] {
                  bird_->run(together(fadeTo(0.5s, 0), moveBy(0.5s, {0, 10})));
                  egg_->run(together(wiggle(3, 10, 0.3s), repeat(2, jumpBy(0.5s, {}, 10))));
                  frame_.celebrate(*egg_, {2, 192});  // where the bird sat
              }));
}

void ChimneySweeping::lightFire() {
    room_.fireGlow->show();
    room_.flames->show();
    frame_.celebrate(*room_.flames, {-19, 44});
}

}  // namespace farm::level02
