/*
 * Splits the step between two classes: BasketCarrying brings the basket from the panel to the
 * arrow, and ApplePicking then collects the apples in a basket of its own. setBasketDown() is the
 * handover, and the full basket calls the next tool.
 */
#include "levels/level05/apple_picking.h"

namespace farm::level05 {
namespace {

constexpr std::array<Point, 6> kOnTree{{{252, 520}, {292, 614}, {408, 519}, {485, 520}, {557, 582}, {556, 482}}};
constexpr FruitPicking::Look kApples{.basket = "V5_Basket_%d.png",
                                     .pickedFruit = "V5_Basket_Fruit.png",
                                     .basketAt = {299, 386},
                                     .arrowAt = {299, 436},
                                     .heap = {{{26, 46}, {55, 48}, {80, 49}, {42, 40}, {66, 37}, {56, 42}}}};
constexpr Tool::Look kBasket{
    .icon = "V5_PnlTool_Basket.png", .inHand = "V5_Basket_1.png", .home = {109, 189}, .lowestY = 75};

FruitPicking::Fruits addApples(Layer* game) {
    FruitPicking::Fruits apples{};
    for (int apple = 0; apple < FruitPicking::kFruits; ++apple)
        apples[apple] = game->add<Sprite>(numbered("V5_Apple_%d.png", apple + 1), kOnTree[apple]);
    return apples;
}

}  // namespace

ApplePicking::ApplePicking(ToolPanel& panel, Sprite* arrow)
    : FruitPicking(panel.frame(), kApples, addApples(panel.frame().game()), arrow), panel_(panel) {
    // The apples hang on the tree from the start, but the basket stays hidden until it has been
    // carried there.
    basket_->hide();
}

void ApplePicking::setBasketDown() {
    basket_->show();
    basket_->run(squash());
    frame_.celebrate(basket_->position());
    offerFruits(kOnTree[0]);
}

void ApplePicking::gathered() {
    audio().playEffect("DustbinPutSFX.mp3");
    // The sound belongs to each apple, the next tool only to the last.
    if (basketFull()) panel_.nextTool();
}

BasketCarrying::BasketCarrying(ToolPanel& panel, Sprite* arrow, ApplePicking& apples)
    : ArrowTool(panel, kBasket, arrow, {308, 382}), apples_(apples) {}

void BasketCarrying::work(Point /*finger*/) {
    if (!landsOn(arrow_)) return;
    restIcon(Spent);
    // The carried basket is parked out of the way as the other one appears. The arrow at 308, 382
    // is close to that one's place at 299, 386, so the two pass for one basket.
    inHand_->setPosition(kParked);
    apples_.setBasketDown();
}

void BasketCarrying::release() {
    // This runs after a miss as well as a delivery. The icon returns in both cases, but after a
    // delivery work() has already marked it Spent.
    inHand_->hide();
    icon_->show();
    ArrowTool::release();
}

}  // namespace farm::level05
