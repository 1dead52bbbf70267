#include "levels/level07/germ_hunt.h"

namespace farm::level07 {
namespace {

constexpr const char* kMagnifier = "V1_PnlTool_Megnifier.png";
constexpr Point kSickMelon{967, 201};
constexpr std::array<LeafPopup::Germ, 3> kGerms{{{1, {533, 359}}, {1, {547, 164}}, {1, {347, 200}}}};

}  // namespace

GermHunt::GermHunt(ToolPanel& panel, const Field& field, LitterBin& bin)
    : Tool(panel, {kMagnifier, kMagnifier, {111, 352}, 75}),
      field_(field),
      bin_(bin),
      arrow_(addArrow(frame_.game(), kSickMelon)),
      popup_(frame_, "V7_PopupGermsBackPart.png", kGerms, [this] { clearMelons(); }) {
    arrow_->setGlobalZ(3);
}

void GermHunt::pickUp(Point finger) {
    Tool::pickUp(finger);
    arrow_->setPosition(kSickMelon);
    arrow_->show();
}

void GermHunt::work(Point /*finger*/) {
    if (!frame_.hitPoint()->meets(arrow_)) return;
    arrow_->hide();
    audio().playEffect("Panel Entry.mp3");
    shrinkAwayAt(kSickMelon, [this] { popup_.LeafPopupOpen(); });
}

void GermHunt::release() {
    arrow_->hide();
    Tool::release();
}

void GermHunt::clearMelons() {
    frame_.celebrate({962, 180});
    bin_.collect(field_.dirtyMelons, 0, [this] { panel_.nextTool(); });
}

}  // namespace farm::level07
