/*
 * Fills the game layer with the bedroom and keeps pointers to the sprites that the tasks change
 * later. Nothing here is shown or mended again; that is left to the holders of Room.
 */
#include "levels/level02/room.h"

namespace farm::level02 {
namespace {

constexpr Point kHearth{807, -292};
constexpr Point kPictureOnWall{776, 164};
constexpr Setup kInert{.opacity = Inert};
// Held by the middle of its top edge, so the position given is the point it hangs from.
constexpr Setup kHanging{.anchor = Point{0.5, 1}};

}  // namespace

Room::Room(LevelFrame& frame) : camera(frame.game(), 0.5, {-350, 200}) {
    Layer* room = frame.game();
    scaleAboutDesignMiddle(*room);
    frame.addTiles("BedRoom_BG_%d.png");
    fireGlow = room->add<Sprite>("BedRoom_FireGlow.png", kHearth, {.hidden = true});
    // Glow and flames already run while hidden, so whoever lights the fire has only to show them.
    fireGlow->run(forever(fadeTo(0.5s, 50), fadeTo(0.5s, 255)));
    flames = room->add<Sprite>("BedRoom_FireAnim_1.png", kHearth, {.hidden = true});
    flames->run(loopFrames(series("BedRoom_FireAnim_%d.png", 1, 5), 0.1s));
    room->add<Sprite>("BedRoom_ChimniFront.png", {815, -363});
    sofa = room->add<Sprite>("BedRoom_Sofa_1.png", {2026, -283}, kInert);
    floorCrack = room->add<Sprite>("BedRoom_FloorCrack.png", {1045, -661}, kInert);
    room->add<Sprite>("BedRoom_RoomFrame.png", kPictureOnWall, kInert);
    // It has the same place as the frame before it; this is the one that tasks reach.
    whiteFrame = room->add<Sprite>("BedRoom_RoomFrameWhite.png", kPictureOnWall);
    glassCrack = room->add<Sprite>("BedRoom_GlassCrack.png", {1953, 146}, kInert);
    tableDrawer = room->add<Sprite>("BedRoom_tableDrawer.png", {300, -396}, kInert);
    webs = {room->add<Sprite>("BedRoom_SpiderWeb_1.png", {607, -188}, kInert),
            room->add<Sprite>("BedRoom_SpiderWeb_2.png", {1488, 120}, kInert)};
    // The first two hang by webs[1], the third by webs[0].
    spiders = {room->add<Sprite>("BedRoom_Spider_1.png", {1506, 64}, kHanging),
               room->add<Sprite>("BedRoom_Spider_2.png", {1462, 42}),
               room->add<Sprite>("BedRoom_Spider_1.png", {555, -249}, kHanging)};
}

}  // namespace farm::level02
