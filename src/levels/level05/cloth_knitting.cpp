/*
 * Shows the knitted cloth in the chosen wool, then puts it on the scarecrow and ends the level.
 */
#include "levels/level05/cloth_knitting.h"

namespace farm::level05 {

ClothKnitting::ClothKnitting(ToolPanel& panel, RewardPopup& rewards, Scarecrow& scarecrow)
    : KnittingPopup(panel.frame(), "V5_Cloth_0.png", rewards, 2),
      panel_(panel),
      scarecrow_(scarecrow),
      clothBack_(cloth()->add<Sprite>("V5_Cloth_0_Back.png", cloth()->middle(), {.z = -1})) {}

// Front and back must change together: wool 2 gives V5_Cloth_2.png and V5_Cloth_2_Back.png.
void ClothKnitting::woolChosen(int wool) {
    cloth()->setPicture(numbered("V5_Cloth_%d.png", wool));
    clothBack_->setPicture(numbered("V5_Cloth_%d_Back.png", wool));
}

void ClothKnitting::finished() {
    frame_.celebrate({983, 254});
    scarecrow_.dress(WhichHorseCloth);
    panel_.leaveAndEndLevel();
}

}  // namespace farm::level05
