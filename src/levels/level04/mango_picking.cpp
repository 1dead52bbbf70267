/*
 * Slides the basket in, offers the fruits once it has arrived, and ends the level after the full
 * basket has left. The basket is created at its place plus kOffRight, so moving by -kOffRight
 * brings it to 666, 117.
 */
#include "levels/level04/mango_picking.h"

namespace farm::level04 {
namespace {

constexpr FruitPicking::Look kMangoes{.basket = "V4_Basket_%d.png",
                                      .pickedFruit = "V4_MoveFruit.png",
                                      .basketAt = Point{666, 117} + kOffRight,
                                      .arrowAt = {662, 150},
                                      .heap = {{{76, 63}, {139, 66}, {66, 65}, {134, 72}, {71, 87}, {134, 88}}}};

}  // namespace

MangoPicking::MangoPicking(ToolPanel& panel, Sprite* arrow, const Garden& garden)
    : FruitPicking(panel.frame(), kMangoes, garden.fruits, arrow), panel_(panel), garden_(garden) {}

void MangoPicking::bringInBasket() {
    basket_->run(backOut(moveBy(0.5s, -kOffRight)), call([this] { offerFruits({438, 283}); }));
}

void MangoPicking::gathered() {
    // Until the basket is full, a gathered fruit needs nothing more here.
    if (basketFull()) basket_->run(delay(0.5s), slideOutRight(), hide(), call([this] { endLevel(); }));
}

void MangoPicking::endLevel() {
    for (Sprite* net : garden_.nets) net->run(fadeTo(1s, 0));
    panel_.leaveAndEndLevel();
}

}  // namespace farm::level04
