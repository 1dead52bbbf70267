/*
 * Builds the level's scene and connects its activities. The scenery and the objects that tools
 * work on come first, then the tools and popups that refer to them, and last the touch handlers
 * are registered and the panel is started after 1 s. One arrow sprite is shared by the apples, the
 * arrow tools and the popup openers.
 */
#include "levels/level05/farm_view.h"

#include "levels/kit/hints.h"
#include "shared/countryside.h"

namespace farm {
namespace {

constexpr level05::Watering::Bed kPlants{.canHome = {117, 359}, .arrowHeight = 100, .middle = {488, 270}};
constexpr level05::Watering::Bed kTomatoes{.canHome = {122, 357}, .arrowHeight = 70, .middle = {451, 228}};
constexpr PopupOpener::Route kBrush{
    .picture = "V4_PnlTool_ThumbBrush.png", .home = {111, 180}, .arrowAt = {998, 450}, .setDownAt = {990, 414}};
constexpr PopupOpener::Route kWool{
    .picture = "Horse_MainThumb_2.png", .home = {116, 266}, .arrowAt = {980, 293}, .setDownAt = {980, 293}};

}  // namespace

void FarmView5::init() {
    frame_.announce("FarmView5");
    Layer* game = frame_.game();

    addSky(game, kSkyOverOneScreen);
    for (const Point at : {Point{906, 580}, Point{1028, 580}}) addWindmill(game, at);
    frame_.addBackground("V5_Background.png");
    addParticles(game, "V4BGParticle.plist", {1000, 320});
    Sprite* arrow = addArrow(game, {});
    apples_.emplace(panel_, arrow);
    // GrassRolling keeps a reference to this field, and both popups keep one to the scarecrow, so
    // these must stay in place while the tools live.
    field_.emplace(game);
    scarecrow_.emplace(game);

    plantWatering_.emplace(panel_, kPlants, field_->plants);
    basket_.emplace(panel_, arrow, *apples_);
    rolling_.emplace(panel_, arrow, *field_);
    sowing_.emplace(panel_, arrow);
    tomatoWatering_.emplace(panel_, kTomatoes, field_->tomatoPlants);
    // mending_ is still empty here; the lambda looks it up only when it runs, by which time init()
    // has filled it. The same holds for knitting_ below.
    brush_.emplace(panel_, kBrush, arrow, [this] { mending_->DrawPopupOpn(); });
    mending_.emplace(panel_, rewards_, *scarecrow_);
    wool_.emplace(panel_, kWool, arrow, [this] { knitting_->ClothPopupOpn(); });
    knitting_.emplace(panel_, rewards_, *scarecrow_);
    frame_.addHitPoint(game);
    frame_.addSparkle(game);
    frame_.addConfetti();
    frame_.addBottomStrip();

    frame_.setActivities({&panel_, &*apples_});
    after(1s, [this] { ViewStart(); });
}

}  // namespace farm
