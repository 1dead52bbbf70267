#pragma once

#include "engine/widgets/scroll_view.h"
#include "levels/kit/reward_popup.h"

namespace farm {

/// A row or column of things to choose from, in a scroll view. All but the first two may be behind a video lock.
class Thumbnails {
public:
    struct Layout {
        std::string_view pictures;  // with "%d" for the number, from 1
        int count;
        Point first, step;
    };

    Thumbnails(LevelFrame& frame, ScrollView* scroll, const Layout& layout, RewardPopup& rewards, int rewardGroup);

    ScrollView* scroll() const { return scroll_; }
    const std::vector<Sprite*>& sprites() const { return thumbnails_; }
    void setOpacity(int opacity);
    /// Puts up the lock badges that are due.
    void applyLocks() { rewards_.lock(rewardGroup_, lockBadges_); }
    /// Holds the level while the list rolls by to its start; then it can be scrolled and chosen from.
    void present();

    /// For the end of a touch: the number of the ready thumbnail that it tapped, which is then the one inert and at
    /// rest. None for a locked one, which opens the reward popup instead.
    std::optional<int> choose(const Touch& touch);

private:
    LevelFrame& frame_;
    ScrollView* scroll_;
    RewardPopup& rewards_;
    int rewardGroup_;
    std::vector<Sprite*> thumbnails_;
    std::vector<Sprite*> lockBadges_;
};

/// Thumbnails on a panel along the bottom of a popup.
class ThumbnailStrip : public Thumbnails {
public:
    struct Kind {
        std::string_view pictures;
        int count;
        float length;
        Point inset;
    };
    static constexpr Kind kBrushes{"V1_NestPop_BrushThumb_%d.png", 8, 1500, {15, 10}};
    static constexpr Kind kWools{"HorseClothPop_PnlWool_%d.png", 7, 1300, {15, 15}};

    ThumbnailStrip(LevelFrame& frame, Layer* popup, const Kind& kind, RewardPopup& rewards, int rewardGroup);

    Node* panel() const { return scroll()->parent(); }
    /// As `choose`, and the chosen one bounces and goes on pulsing.
    std::optional<int> chooseAndMark(const Touch& touch);

private:
    ThumbnailStrip(LevelFrame& frame, Sprite* panel, const Kind& kind, RewardPopup& rewards, int rewardGroup);
};

}  // namespace farm
