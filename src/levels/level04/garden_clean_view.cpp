/*
 * Creates the steps of the level and joins them by callbacks: the wool opens the knitting, the
 * magnifier opens the germ hunt, and the end of the hunt brings in the basket. One arrow is shared
 * by the tools and the fruit picking.
 */
#include "levels/level04/garden_clean_view.h"

#include "levels/kit/hints.h"

namespace farm {
namespace {

constexpr PopupOpener::Route kWool{
    .picture = "Horse_MainThumb_2.png", .home = {115, 351}, .arrowAt = {431, 345}, .setDownAt = {436, 313}};
constexpr PopupOpener::Route kMagnifier{
    .picture = "V1_PnlTool_Megnifier.png", .home = {118, 159}, .arrowAt = {431, 400}, .setDownAt = {430, 371}};
constexpr std::array<LeafPopup::Germ, 4> kGerms{{{1, {533, 359}}, {1, {547, 164}}, {2, {758, 307}}, {2, {380, 245}}}};

}  // namespace

void GardenCleanView4::init() {
    frame_.announce("GardenCleanView");
    Orbenza::removeOrbenzaRewardListener();
    Layer* game = frame_.game();

    Sprite* arrow = addArrow(game, {});
    chopping_.emplace(panel_, arrow, garden_);
    loading_.emplace(panel_, arrow, garden_);
    // knitting_ is looked up when the callback runs, so it may be created after wool_. The
    // magnifier and germHunt_ work the same way.
    wool_.emplace(panel_, kWool, arrow, [this] { knitting_->ClothPopupOpn(); });
    knitting_.emplace(panel_, rewards_, garden_);
    magnifier_.emplace(panel_, kMagnifier, arrow, [this] { germHunt_->LeafPopupOpen(); });
    germHunt_.emplace(frame_, "V4_LeafPop_BackPart.png", kGerms, [this] { germsCaught(); });
    picking_.emplace(panel_, arrow, garden_);
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addConfetti();
    frame_.addBottomStrip();

    // These pointers lead into the optionals, so both steps must exist by now and must not be
    // emplaced again later.
    frame_.setActivities({&panel_, &*loading_, &*picking_});
    after(1s, [this] { ViewStart(); });
}

void GardenCleanView4::germsCaught() {
    frame_.celebrate({423, 355});
    picking_->bringInBasket();
}

}  // namespace farm
