#pragma once

#include "levels/kit/brush.h"
#include "levels/kit/hints.h"
#include "levels/kit/level_frame.h"

namespace farm::level03 {

/// The pictures of the wall's popup, back to front. The popup's layer owns them.
struct Wall {
    static constexpr int kBricks = 4;

    Sprite* wallBackPart = nullptr;  // the finished wall
    Sprite* wallCrackPicture = nullptr;
    Sprite* panel = nullptr;
    std::array<Sprite*, kBricks> wallBricks{};
    Sprite* cementCoat = nullptr;
    Sprite* secondCoat = nullptr;
    Sprite* box = nullptr;
};

/// A trowel spreads cement over the new bricks. Then two erasers each wipe a coat away and uncover a finer one.
class Plastering final : public Activity {
public:
    Plastering(LevelFrame& frame, Layer* popup, const Wall& wall, std::function<void()> done);

    void start();

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    enum Step { Trowel, FirstEraser, SecondEraser, Steps };

    Sprite* icon() const { return wallToolIcons_[wallStep_]; }
    Sprite* tool() const { return wallTools_[wallStep_]; }
    /// Where a coat of the popup lies on the level layer, for the ring and the sparkles there.
    Point onLevel(const Node* coat) const;
    void letGo();
    void spreadCement();
    void takeEraser(Point finger);
    /// Moves what the eraser is to wipe away into the mask, so that the popup looks as before.
    void VisitMask();
    void erase(Point finger);
    void endErasing();
    /// The icon slides out, and the next tool has its turn.
    void dismissIcon();
    void nextTool();

    LevelFrame& frame_;
    Layer* popup_;
    Wall wall_;
    std::function<void()> done_;
    Sprite* popupHit_;
    RenderTexture* wallMask_;
    HintRings hintRings_;
    std::array<Sprite*, Steps> wallToolIcons_{};
    std::array<Sprite*, Steps> wallTools_{};
    /// Unseen checkpoints all over the coat. Ready until the eraser has passed.
    std::vector<Sprite*> wallMarks_;
    std::optional<Brush> brush_;  // once an eraser has been taken
    int wallStep_ = Trowel;
    int stepCounter_ = 0;
    bool held_ = false;
    bool maskReady_ = false;
};

}  // namespace farm::level03
