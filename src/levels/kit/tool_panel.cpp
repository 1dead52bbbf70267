/*
 * Takes the child through a row of tools, one at a time: the panel gets the touches and passes
 * them to the tool at `toolIndex_`, which keeps its own icon, sprite in hand and held flag.
 * `SidePanelCome` starts the chain, `ToolEffect` makes the current tool ready, and a finished tool
 * calls `nextTool` to move the turn on. Tools enter themselves in the panel's list as they are
 * built, and the first two must be there before the panel slides in.
 */
#include "levels/kit/tool_panel.h"

#include <algorithm>

namespace farm {
namespace {

constexpr Point kBoardPlace{116, 261};
constexpr Point kIconEntrance{109, 438};
// The board hangs at the left edge, from the point halfway up it: it stays as high as the scene beside it.
constexpr Point kHangsFrom{kBoardPlace.x, kMiddle.y};

// A beat lasts 1 s and ends at scale 1, so repeats don't drift in size.
Action iconBeat() { return sequence(backOut(scaleTo(0.5s, 0.9)), scaleTo(0.5s, 1)); }

}  // namespace

ToolPanel::ToolPanel(LevelFrame& frame, Mount mount, std::vector<Page> laterPages)
    : frame_(frame), mount_(mount), laterPages_(std::move(laterPages)) {
    Node* parent = mount == Mount::LevelLayer ? frame.level() : frame.game();
    sidePanel_ = parent->add<Sprite>("V1_SidePanel.png", onBoard(kBoardPlace) - kOffRight, {.z = 10});
    // Both holders sit at the origin of the same parent, so icon positions and points in `hands_`
    // space are interchangeable. A tool that uses its icon as the sprite in hand relies on that.
    icons_ = parent->add<Node>({}, {.z = 10});
    hands_ = parent->add<Node>({}, {.z = 10});
}

Point ToolPanel::onBoard(Point design) const {
    // How far the window's edge has moved the hanging point is added to every point of the board.
    // If that is 50 units to the left, a home at x = 109 comes out at 59, and distances on the
    // board stay as designed.
    const Point hung = atEdges(kHangsFrom) - kHangsFrom;
    return design + hung - (mount_ == Mount::GameLayer ? centredOrigin() : Point{});
}

void ToolPanel::SidePanelCome() {
    sidePanel_->run(moveTo(0.5s, onBoard(kBoardPlace)), call([this] {
                        flyIn(1, 0.1s);
                        flyIn(2, 0.2s);
                        // The two flights end after 0.1 + 0.5 = 0.6 s and 0.7 s, and both fade to
                        // Inert. Arming tool 1 before 0.6 s would let its own fade undo Ready.
                        sidePanel_->run(delay(0.8s), call([this] { ToolEffect(); }));
                    }));
}

void ToolPanel::ToolEffect() {
    Tool& current = tool(toolIndex_);
    current.becomeCurrent();
    // A tool that isn't the first of a later page finds its icon already on the board and just
    // needs arming.
    const auto page = std::ranges::find(laterPages_, toolIndex_, &Page::firstTool);
    if (page == laterPages_.end()) return current.arm();

    // For a page {3, 0.3s} with five tools, icons 1 and 2 fade out and icons 3, 4 and 5 set off
    // after 0.3, 0.4 and 0.5 s.
    fadeOutBefore(toolIndex_);
    for (int number = toolIndex_; number <= lastToolOfPage(toolIndex_); ++number)
        flyIn(number, page->entry + Time(0.1s) * (number - toolIndex_));
    // Every beat makes the icon ready anew: its flight, which may still be going on, ends on Inert.
    frame_.hold(0.8s, [&current] { current.icon_->run(forever(fadeTo(0s, Ready), iconBeat())); });
}

// Takes the first page that starts later, so `laterPages_` must be in ascending order. With pages
// starting at 3 and 6, the page of tool 3 ends at 5; the last page ends at the last tool.
int ToolPanel::lastToolOfPage(int firstTool) const {
    const auto next = std::ranges::find_if(laterPages_, [&](const Page& page) { return page.firstTool > firstTool; });
    return next == laterPages_.end() ? toolCount() : next->firstTool - 1;
}

// Needs a tool after the current one, as `ToolEffect` looks up the new index without checking it.
void ToolPanel::nextTool() {
    ++toolIndex_;
    ToolEffect();
}

void ToolPanel::flyIn(int number, Time wait) {
    tool(number).icon_->run(delay(wait), sound("Tool Entry & Exit 1.mp3"),
                            together(fadeTo(0.5s, Inert), moveTo(0.5s, tool(number).home_)));
}

void ToolPanel::fadeOutBefore(int number) {
    for (int earlier = 1; earlier < number; ++earlier) {
        tool(earlier).icon_->stopActions();
        tool(earlier).icon_->run(fadeTo(0.2s, 0));
    }
}

// The action is over as soon as it has started the slide. A caller that needs the panel gone adds
// its own delay, as `packUp` does.
Action ToolPanel::leave() {
    return call([this] { sidePanel_->run(sound("Panel Exit.mp3"), slideOutLeft()); });
}

void ToolPanel::packUp(std::function<void()> then) {
    for (const Tool* each : tools_) each->icon_->run(fadeTo(0.5s, 0));
    frame_.busyLock()->run(delay(0.5s), leave(), delay(0.5s), call(std::move(then)));
}

void ToolPanel::leaveAndEndLevel() {
    packUp([this] { frame_.endLevel(); });
}

void ToolPanel::touchBegan(const Touch& touch) {
    Tool& current = tool(toolIndex_);
    // Never held here: the last touch has ended, and each step lets go of its tool before it holds the level.
    if (current.held_ || !takes(current.icon_, touch)) return;
    tapSound();
    current.held_ = true;
    current.pickUp(hands_->toLocal(touch));
}

void ToolPanel::touchMoved(const Touch& touch) {
    if (Tool& current = tool(toolIndex_); current.held_) current.drag(hands_->toLocal(touch));
}

void ToolPanel::touchEnded(const Touch& /*touch*/) {
    Tool& current = tool(toolIndex_);
    // A tool that finished in mid-drag has let go already, so lifting the finger doesn't send it
    // home a second time.
    if (!current.held_) return;
    current.letGo();
    current.release();
}

Tool::Tool(ToolPanel& panel, const Look& look)
    : panel_(panel),
      frame_(panel.frame_),
      icon_(panel.icons_->add<Sprite>(look.icon, panel.onBoard(kIconEntrance), {.opacity = 0})),
      inHand_(look.inHand.empty()
                  ? icon_
                  : panel.hands_->add<Sprite>(look.inHand, kParked, {.opacity = Inert, .hidden = true})),
      home_(panel.onBoard(look.home)),
      lowestY_(panel.onBoard({0, look.lowestY}).y),
      hitOffset_(look.hitOffset),
      handOffset_(look.handOffset) {
    panel.tools_.push_back(this);
}

void Tool::arm() {
    icon_->setOpacity(Ready);
    icon_->run(forever(iconBeat()));
}

void Tool::pickUp(Point finger) {
    // Hide before show: a tool without a picture for the hand has one sprite in both roles, which
    // must end up visible.
    icon_->hide();
    inHand_->show();
    inHand_->setPosition(finger);
}

void Tool::drag(Point finger) {
    // The finger is clamped before the offsets are added, so the limit applies to the finger and
    // not to the sprite. The hit point is moved before `work`, which can then test it at its new
    // place.
    finger = noLowerThan(lowestY_, finger);
    inHand_->setPosition(finger + handOffset_);
    frame_.hitPoint()->setPosition(finger + hitOffset_);
    work(finger);
}

void Tool::release() {
    // The hold covers the 0.5 s flight, so the tool can't be picked up again on its way.
    frame_.hold(0.6s);
    inHand_->run(moveTo(0.5s, home_), call([this] { icon_->show(); }), putAway());
}

void Tool::restIcon(int opacity) {
    settle(icon_);
    icon_->setOpacity(opacity);
}

void Tool::spend() {
    restIcon(Spent);
    icon_->show();
}

Action Tool::putAway() const { return sequence(place(kParked), hide()); }

Action Tool::swingHome(std::function<void()> then) {
    return sequence(backIn(moveTo(0.5s, home_)), call([this] { spend(); }), call(std::move(then)), putAway());
}

void Tool::finish() {
    // Letting go first makes the remaining moves and the end of this touch do nothing. The icon is
    // set to Spent before it shows again, and the next tool gets its turn when the flight has
    // landed.
    letGo();
    restIcon(Spent);
    inHand_->run(moveTo(0.5s, home_), call([this] {
                     icon_->show();
                     panel_.nextTool();
                 }),
                 putAway());
}

// Doesn't move the turn on, unlike `finish`; that is left to `then` or to whoever calls this.
void Tool::shrinkAwayAt(Point spot, std::function<void()> then) {
    letGo();
    restIcon(Inert);
    inHand_->setPosition(spot);
    inHand_->run(scaleTo(0.5s, 0), call([this] { spend(); }), call(std::move(then)), hide());
}

}  // namespace farm
