/*
 * Drives the room's tools. Picking up an icon zooms the camera in, and the zoom's callback shows
 * the shared arrow at the errand's target. Dragging the icon to the arrow leads through use() to
 * openTask, which runs the callback given to the panel; letting go sooner zooms out and sends the
 * icon home. The kinds of tool differ only in use() or release(), and the last tool has its own
 * way in and out.
 */
#include "levels/level02/room_tools.h"

#include "levels/kit/hints.h"

namespace farm::level02 {
namespace {

// Tools are numbered from 1, so this is both the last number and how many there are.
constexpr int kLastTool = 5;

struct Errand {
    std::string_view icon;
    Point home;
    float lowestY;
    Point zoomMove;
    const Sprite* target;  // what is mended in the room
    // From the target, in the room's units, to where they lie on the design: the zoomed room shows at 0.6 of its
    // size, so a design unit is 5/3 of them.
    Point arrow, setDown;
};

// The sprite pointers are read here, so the room must be built first. Offsets are in room units:
// the hammer's arrow is 66.6667 above its set-down point, which shows as 66.6667 * 0.6 = 40 on the
// design.
std::array<Errand, kLastTool> errands(const Room& room) {
    return {{{"V2_PnlTools_Hamor.png", {116, 356}, 45, {50, 150}, room.floorCrack, {-48.6667, 97.6667}, {-48.6667, 31}},
             {"V2_PnlTools_Glue.png", {112, 200}, 65, {-200, 0}, room.glassCrack, {-48.3333, 114}, {-81.6667, -1}},
             {"V2_PnlTools_ChimniTool.png", {112, 355}, 60, {100, 100}, room.flames, {31, 85.3333}, {31, 5.3333}},
             {"V2_PnlTools_Spider.png", {112, 185}, 76, {-200, 0}, room.webs[1], {33.3333, 43.3333}, {16.6667, -25}},
             {"V2_PnlTools_FrameTools.png", {114, 361}, 45, {100, 0}, room.whiteFrame, {12, 47.6667}, {12, 47.6667}}}};
}

}  // namespace

/// Shrinks away at its target.
class RoomTools::RoomTool : public Tool {
public:
    RoomTool(RoomTools& tools, const Errand& errand)
        : Tool(tools, {.icon = errand.icon, .inHand = {}, .home = errand.home, .lowestY = errand.lowestY}),
          tools_(tools),
          errand_(errand) {}

protected:
    void pickUp(Point /*finger*/) override {
        settle(icon_);
        tools_.camera_.zoomIn(0.6F, errand_.zoomMove, [this] {
            arrow()->setPosition(beside(*errand_.target, errand_.arrow, *frame_.level()));
            arrow()->show();
        });
    }

    void work(Point /*finger*/) override {
        // The arrow doubles as the state: until the zoom's callback shows it, and again after the
        // hit hides it, dragging has no effect, so a tool is used once.
        if (!arrow()->visible() || !frame_.hitPoint()->meets(arrow())) return;
        arrow()->hide();
        letGo();
        restIcon(Inert);
        icon_->setPosition(beside(*errand_.target, errand_.setDown, *icon_->parent()));
        use();
    }

    void release() override {
        arrow()->hide();
        // Covers the 0.5 s flight home; only after that does the panel take up the tool again.
        frame_.hold(0.6s);
        tools_.camera_.zoomOut();
        restIcon(Inert);
        icon_->run(moveTo(0.5s, home()), call([this] { panel_.ToolEffect(); }));
    }

    // The step that subclasses replace. Each version has to end in openTask, or the task never
    // opens.
    virtual void use() {
        icon_->run(scaleTo(0.3s, 0), call([this] { openTask(); }));
    }

    void openTask() {
        // A tool that shrank is at 0 already, but a rocking one arrives at full size. Both then
        // grow back at home.
        icon_->setScale(0);
        icon_->setPosition(home());
        icon_->run(backOut(scaleTo(0.3s, 1)));
        tools_.openTask_();
    }

private:
    Sprite* arrow() const { return tools_.targetArrow_; }

    RoomTools& tools_;
    // A copy, because the table it comes from lasts only as long as the panel's constructor.
    Errand errand_;
};

/// Rocks at its target instead.
class RoomTools::RockingTool final : public RoomTool {
public:
    RockingTool(RoomTools& tools, const Errand& errand, float degrees) : RoomTool(tools, errand), degrees_(degrees) {}

private:
    void use() override {
        icon_->run(wiggle(2, degrees_, 0.3s));
        // The task opens when the hold ends, not from the wiggle, so the two times must be kept in
        // step.
        frame_.hold(1.2s, [this] { openTask(); });
    }

    float degrees_;
};

class RoomTools::Glue final : public RoomTool {
public:
    using RoomTool::RoomTool;

private:
    void release() override {
        // Stopped first, so that nothing the common release plays is cut off.
        audio().stopAllEffects();
        RoomTool::release();
    }
};

RoomTools::RoomTools(LevelFrame& frame, Room& room, std::function<void()> openTask)
    : ToolPanel(frame, Mount::LevelLayer, {{3, 0.3s}, {kLastTool, 0.1s}}),
      camera_(room.camera),
      openTask_(std::move(openTask)),
      targetArrow_(addArrow(frame.level(), {}, 0.7F, 1)) {
    // These names bind by position, not by meaning: reordering the table gives a tool another
    // errand.
    const auto [hammer, glue, chimneyBrush, duster, paints] = errands(room);
    roomTools_ = {std::make_unique<RockingTool>(*this, hammer, -10), std::make_unique<Glue>(*this, glue),
                  std::make_unique<RoomTool>(*this, chimneyBrush), std::make_unique<RockingTool>(*this, duster, 10),
                  std::make_unique<RoomTool>(*this, paints)};
}

void RoomTools::ToolEffect() {
    if (toolIndex() != kLastTool) return ToolPanel::ToolEffect();
    // The last page turns without holding the level, and its tool is ready as it lands.
    fadeOutBefore(kLastTool);
    flyIn(kLastTool, 0.1s);
    // The wait belongs to the icon's own actions, and the tool takes touches only after arm().
    tool(kLastTool).icon()->run(delay(0.6s), call([this] { tool(kLastTool).arm(); }));
}

void RoomTools::retire(std::function<void()> gone) {
    // One sequence on the last icon: `gone` comes 0.5 s after the leaving step, so the icon must
    // outlive the fade.
    tool(kLastTool).icon()->run(fadeTo(0.3s, 0), leave(), delay(0.5s), call(std::move(gone)));
}

}  // namespace farm::level02
