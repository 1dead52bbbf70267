/*
 * Builds the stable scene and chains its steps through callbacks. Clearing the dung brings in the
 * tool panel, whose horseshoe and blanket tools each open a popup; the shoe moves the panel on,
 * and the end of the blanket popup starts the watering.
 */
#include "levels/level01/horse_clean_view.h"

namespace farm {
namespace {

constexpr PopupOpener::Route kHorseshoe{"Horse_MainThumb_1.png", {113, 343}, {484, 129}, {482, 113}, 60, "Pick.mp3"};
constexpr PopupOpener::Route kBlanket{"Horse_MainThumb_2.png", {119, 163}, {573, 399}, {570, 378}, 65, "Pick.mp3"};

// The ground is the game layer, to which init() also adds the hit point and the sparkle, and on
// which the hint rings are built, so they all share one space.
level01::DungClearing::Layout dungOn(Node* floor) {
    return {.ground = floor,
            .poops = {{{298, 190}, {154, 135}, {81, 70}, {793, 162}, {300, 58}, {504, 50}}},
            .bin = {1020, 108},
            .pan = {845, 66},
            .lowestY = 80,
            .tipping = {40, 162},
            .arrow = {-1, 108},
            .arrowScale = 0.6};
}

}  // namespace

void HorseCleanView1::init() {
    Layer* game = frame_.game();
    frame_.addBackground("Horse_BG.png");
    horse_.emplace(frame_, Point{711, 424}, 1.F, Horse::neigh);
    horse_->breathe();
    watering_.emplace(frame_, *horse_);
    stuffPopup_.emplace(frame_, [this] { wearShoe(); });
    clothPopup_.emplace(frame_, rewards_, *horse_, [this] { watering_->start(); });
    // The callback looks up tools_ only when it runs, so it may be written before the next line
    // fills it. It must not run before that; the clearing starts a second after init().
    clearing_.emplace(frame_, dungOn(game), hintRings_, [this] { tools_->SidePanelCome(); });
    tools_.emplace(frame_, ToolPanel::Mount::GameLayer, std::vector<ToolPanel::Page>{});
    Sprite* targetArrow = addArrow(game, {});
    // Both openers take the panel by reference and share one arrow, so the panel and the arrow
    // have to exist first.
    horseshoe_.emplace(*tools_, kHorseshoe, targetArrow, [this] { stuffPopup_->StuffPopupOpn(); });
    blanket_.emplace(*tools_, kBlanket, targetArrow, [this] { clothPopup_->ClothPopupOpn(); });
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addBottomStrip();

    frame_.setActivities({&*clearing_, &*tools_, &*watering_});
    after(1s, [this] { ViewStart(); });
}

void HorseCleanView1::wearShoe() {
    horse_->shoe()->show();
    frame_.sparkle({586, 132});
    tools_->nextTool();
}

}  // namespace farm
