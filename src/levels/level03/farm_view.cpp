#include "levels/level03/farm_view.h"

#include "levels/kit/camera.h"
#include "shared/countryside.h"

namespace farm {

void Farm_View3::init() {
    frame_.announce("FarmView3");
    // The whole farm at half size, about the design's middle: it stays centred in the window like the design, so
    // that the field, which the level layer places in the scene, keeps to it at every window shape.
    Layer* game = frame_.game();
    scaleAboutDesignMiddle(*game);
    game->setScale(level03::kFarmScale);
    game->setPosition(game->position() + level03::kFarmShift);
    addSky(game, skyFromAfar(level03::kFarmScale, level03::kFarmShift));
    frame_.addTiles("V3_BG_%d.png");
    // The leaves blow in from beyond the right edge.
    addParticles(this, "V4BGParticle.plist", atEdges(1500, 300));
    field_.emplace(this);

    sidePanel_.emplace(frame_, ToolPanel::Mount::LevelLayer, std::vector<ToolPanel::Page>{{3, 0.3s}, {5, 0.5s}});
    stonePicking_.emplace(*sidePanel_, *field_);
    manuring_.emplace(*sidePanel_, *field_);
    hoeing_.emplace(*sidePanel_, *field_);
    sowing_.emplace(*sidePanel_, *field_);
    watering_.emplace(*sidePanel_, *field_);
    grassCutting_.emplace(*sidePanel_, *field_, [this] { repairs_->start(); });
    repairs_.emplace(frame_);

    frame_.addHitPoint(this);
    frame_.addSparkle(this);
    frame_.addConfetti();
    frame_.addBottomStrip();

    frame_.setActivities({&*sidePanel_, &*stonePicking_, &*hoeing_, &*repairs_});
    after(1s, [this] { ViewStart(); });
}

void Farm_View3::ViewStart() {
    sidePanel_->SidePanelCome();
    audio().playEffect("Panel Entry.mp3");
    field_->dustbin->run(moveBy(0.5s, -kOffRight));
}

}  // namespace farm
