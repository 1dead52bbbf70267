/*
 * Builds the tractor from its pictures, faults included, and keeps pointers to the parts that
 * change during play. The steps hide, fade or replace those parts directly. Two things are done
 * here because they concern the whole: resetTexture() paints the tractor under a snapshot that
 * spraying can erase, and startEngine() sets everything moving at the end. The parts share one
 * container, so a change to its position or scale carries them all along.
 */
#include "levels/level06/tractor.h"

#include <algorithm>

#include "levels/kit/brush.h"

namespace farm::level06 {
namespace {

// Three screws around the back ring, then three around the front one.
constexpr std::array<Point, 6> kScrews{{{427, 285}, {403, 239}, {443, 222}, {653, 216}, {632, 179}, {668, 166}}};

// Around the outline first, then inwards.
constexpr std::array<Point, 100> kBubbles{
    {{478, 474}, {524, 483}, {439, 438}, {406, 398}, {370, 376}, {390, 334}, {397, 282}, {393, 239}, {404, 200},
     {439, 169}, {488, 185}, {484, 160}, {533, 174}, {562, 206}, {560, 249}, {553, 295}, {598, 285}, {646, 265},
     {613, 232}, {623, 189}, {644, 148}, {671, 127}, {712, 124}, {746, 135}, {760, 168}, {753, 206}, {784, 233},
     {832, 240}, {849, 205}, {869, 177}, {901, 174}, {950, 179}, {963, 206}, {969, 243}, {952, 280}, {928, 302},
     {885, 222}, {924, 226}, {910, 264}, {873, 266}, {661, 219}, {680, 178}, {712, 176}, {707, 222}, {748, 239},
     {453, 226}, {443, 267}, {438, 318}, {428, 371}, {458, 394}, {493, 426}, {535, 443}, {566, 473}, {626, 476},
     {673, 482}, {720, 481}, {774, 482}, {800, 510}, {799, 553}, {830, 469}, {869, 465}, {915, 483}, {932, 470},
     {900, 437}, {897, 391}, {901, 348}, {886, 311}, {842, 292}, {800, 287}, {754, 287}, {697, 273}, {513, 226},
     {500, 270}, {491, 319}, {481, 359}, {528, 379}, {573, 410}, {614, 433}, {668, 430}, {706, 432}, {761, 431},
     {807, 422}, {844, 413}, {543, 339}, {594, 366}, {610, 338}, {652, 314}, {628, 391}, {662, 364}, {688, 395},
     {742, 387}, {707, 331}, {725, 359}, {794, 379}, {853, 361}, {827, 334}, {784, 340}, {732, 318}, {808, 186},
     {598, 174}}};

}  // namespace

Tractor::Tractor(Layer* level) : container(level->add<Layer>(centredOrigin())) {
    // The pictures overlap, so the order of these calls matters and a new part has to be put in at
    // the right place.
    shadow_ = add("V6_Tractor_Shadow.png", {698, 165});
    add("V6_Tractor_FrontWheel_1.png", {905, 234});
    add("V6_Tractor_BackPart_0.png", {441, 356});
    add("V6_Tractor_BackWheel.png", {482, 245});
    flatTyre = add("V6_Tractor_WheelPuncher_1.png", {462, 161});
    add("V6_Tractor_Seat.png", {578, 425});
    add("V6_Tractor_Back_Red_Light.png", {364, 381});
    body_ = add("V6_Tractor_Body.png", kBody);
    add("V6_Tractor_FrontWheel_2.png", {698, 184});
    cap_ = add("V6_Tractor_Cap.png", {795, 568}, {.anchor = {{1, 0}}});
    add("V6_Tractor_MetalSheet.png", {476, 427});
    oldRings = {add("V6_Tractor_BackRing.png", {444, 247}), add("V6_Tractor_FrontRing.png", {668, 184})};
    // Writes one sprite for each point without a check of the room in screws. Both arrays hold 6,
    // and have to be changed together.
    std::ranges::transform(kScrews, screws.begin(), [this](Point at) { return add("V6_Tractor_Screw_1.png", at); });
    add("V6_Tractor_MainLight.png", {940, 477});
    // Both mirrors exist from the start. MirrorChanging makes the broken one Ready when its turn
    // comes, and shows this one in its place.
    newMirror = add("V6_Tractor_MainLight.png", {723, 472}, {.hidden = true});
    brokenMirror = add("V6_Tractor_BrokenMiror.png", {719, 441}, {.opacity = Inert});
    // The beams shine over the snapshot, or they would only show where the child has sprayed.
    headlights_ = {add("V6_Tractor_Light.png", {998, 471}, {.z = 3, .hidden = true}),
                   add("V6_Tractor_Light.png", {784, 467}, {.z = 3, .hidden = true})};
    cracks = {add("V6_Tractor_WeldingCrack_1.png", {655, 411}),
              add("V6_Tractor_WeldingCrack_1.png", {830, 277}),
              add("V6_Tractor_WeldingCrack_1.png", {573, 387}, {.rotation = -90}),
              add("V6_Tractor_WeldingCrack_1.png", {722, 327}, {.rotation = 90}),
              add("V6_Tractor_WeldingCrack_1.png", {531, 366}, {.scale = 0.7}),
              add("V6_Tractor_WeldingCrack_2.png", {840, 449})};
    dirt = add("V6_Tractor_Dirt.png", {679, 320});
    addFoam();
    oilPuddle = add("V6_Tractor_Oil.png", {533, 82});
    colourSnapshot = addCanvas(container, container, 2);
    // Added stopped; startEngine() sets it off.
    smoke_ = addStoppedParticles(container, "TractorSmokePart.plist", {803, 572});
}

Sprite* Tractor::add(std::string_view picture, Point at, const Setup& setup) const {
    return container->add<Sprite>(picture, at, setup);
}

void Tractor::addFoam() {
    // The bubbles start at opacity 0, so their pulsing goes unseen until the soap raises it. The
    // delay is inside the endless loop and grows with the number, which keeps the foam from
    // beating in step: bubble 1 repeats every 0.1 + 0.5 + 0.4 = 1 s, bubble 100 every 10.9 s.
    for (int number = 1; const Point at : kBubbles) {
        Sprite* bubble = add("Pig_Bubble.png", at, {.opacity = 0});
        bubble->run(forever(delay(Time(0.1s) * number++), backOut(scaleTo(0.5s, 1.1)), backIn(scaleTo(0.4s, 1))));
        foamBubbles.push_back(bubble);
    }
}

// May be called again for another colour. The first pictures go back on before the snapshot is
// taken, as body and cap could still wear the colour chosen before, and the new colour goes on
// after it. For colour 3 the snapshot shows the first look, while V6_Tractor_BodyColor_3.png and
// V6_Tractor_CapColor_3.png lie beneath.
void Tractor::resetTexture(int colourNumber) {
    body_->setPicture("V6_Tractor_Body.png");
    cap_->setPicture("V6_Tractor_Cap.png");

    // The shadow is half transparent and would show twice.
    shadow_->hide();
    // The container's own offset is taken away for the drawing, so that it does not shift the
    // parts within the snapshot. It has to be put back afterwards, or the tractor would stay out
    // of place.
    container->setPosition({0, 0});
    // Clears what an earlier colour left, the sprayed holes included, so the new snapshot covers
    // the tractor whole.
    colourSnapshot->clear();
    colourSnapshot->drawNode(container);
    container->setPosition(centredOrigin());
    shadow_->show();

    body_->setPicture(numbered("V6_Tractor_BodyColor_%d.png", colourNumber));
    cap_->setPicture(numbered("V6_Tractor_CapColor_%d.png", colourNumber));
}

void Tractor::startEngine() {
    audio().loopEffect("TractorSFX.mp3");
    smoke_->restart();
    for (Sprite* headlight : headlights_) headlight->show();
    // Jump and squash run as two separate loops, so they overlap at their own paces of 0.3 s and
    // 0.5 s. In one sequence they would take turns.
    container->run(forever(jumpBy(0.3s, {}, 5)));
    container->run(forever(squash(0.5s, {0.99, 1.01})));
}

}  // namespace farm::level06
