/*
 * Builds the scarecrow in layers and lets the popups change its dirt, paint and clothes. The back
 * of the cloth is added first and the front last, so that the figure stands between them.
 */
#include "levels/level05/scarecrow.h"

#include "levels/kit/painting_popup.h"

namespace farm::level05 {

Scarecrow::Scarecrow(Layer* game) : clothBack_(game->add<Sprite>("V5_Cloth_0_Back.png", {977, 247}, {.scale = 0.6})) {
    game->add<Sprite>("V5_Chadyo.png", {939, 3}, {.anchor = {{0.35, 0}}});
    paint_ = addClipTo(game, game->add<Sprite>("V5_Chadyo_Basket.png", {989, 401}), 2);
    game->add<Sprite>("V5_Chadyo_BasketHandle.png", {986, 339}, {.z = 5});  // with the face, so above the paint
    dirt_ = game->add<Sprite>("V5_Chadyo_BasketDirt.png", {998, 397});
    game->add<Sprite>("V5_Cap.png", {1016, 453}, {.z = 5});
    cloth_ = game->add<Sprite>("V5_Cloth_0.png", {982, 242}, {.scale = 0.6});
}

// The painting goes into the clip made from the pail, shrunk to 0.7 and turned by 10 to fit it.
void Scarecrow::paintPail(const std::shared_ptr<Sprite>& painting) {
    paint_->add(painting, {1020, 355}, {.scale = 0.7, .rotation = 10});
}

void Scarecrow::dress(int wool) {
    cloth_->setPicture(numbered("V5_Cloth_%d.png", wool));
    clothBack_->setPicture(numbered("V5_Cloth_%d_Back.png", wool));
}

}  // namespace farm::level05
