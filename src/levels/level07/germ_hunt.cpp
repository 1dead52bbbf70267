/*
 * Joins the magnifier, the germ popup and the bin into one step: the magnifier's callback opens
 * the popup, and the popup's callback clears the melons away before the panel moves on.
 */
#include "levels/level07/germ_hunt.h"

namespace farm::level07 {
namespace {

constexpr Point kSickMelon{967, 201};
constexpr PopupOpener::Route kMagnifier{"V1_PnlTool_Megnifier.png", {111, 352}, kSickMelon, kSickMelon};
constexpr std::array<LeafPopup::Germ, 3> kGerms{{{1, {533, 359}}, {1, {547, 164}}, {1, {347, 200}}}};

Sprite* addArrowOverMelon(Node* game) {
    Sprite* arrow = addArrow(game, kSickMelon);
    arrow->setGlobalZ(3);
    return arrow;
}

}  // namespace

// The popup's callback keeps references to the panel, the field and the bin, so all three must
// outlive this object.
GermHunt::GermHunt(ToolPanel& panel, const Field& field, LitterBin& bin)
    : magnifier_(panel, kMagnifier, addArrowOverMelon(panel.frame().game()), [this] { popup_.LeafPopupOpen(); }),
      popup_(panel.frame(), "V7_PopupGermsBackPart.png", kGerms, [&] {
          panel.frame().celebrate({962, 180});
          bin.collect(field.dirtyMelons, 0, [&] { panel.nextTool(); });
      }) {}

}  // namespace farm::level07
