/*
 * Holds the whole level as one layer and passes touches and keys on to the level frame. The steps
 * live in optionals, since init() can build them only once the scenery is there; before that they
 * are empty. They refer to the workshop and to each other, so the order of the members matters.
 */
#pragma once

#include "levels/level06/mirror_changing.h"
#include "levels/level06/oil_pouring.h"
#include "levels/level06/pumping.h"
#include "levels/level06/ring_fitting.h"
#include "levels/level06/spraying.h"
#include "levels/level06/unscrewing.h"
#include "levels/level06/washing.h"
#include "levels/level06/welding.h"

namespace farm {

/// Level 6: a dirty, broken tractor is washed, mended, painted and oiled until it runs again.
class TractorView6 final : public Layer {
public:
    static std::shared_ptr<TractorView6> create() { return make<TractorView6>(); }
    static std::shared_ptr<Scene> createScene() { return sceneWith(create()); }
    void init() override;

    bool onTouchesBegan(const Touch& touch) override { return frame_.touchBegan(touch); }
    void onTouchesMoved(const Touch& touch) override { frame_.touchMoved(touch); }
    void onTouchesEnded(const Touch& touch) override { frame_.touchEnded(touch); }
    void onKeyReleased(int key) override { LevelFrame::keyReleased(key); }

private:
    void addSteps(level06::Workshop& workshop);
    void ViewStart() { workshop_->panel.SidePanelCome(); }

    // Declared before rewards_, whose initialiser takes it by reference.
    LevelFrame frame_{*this};
    RewardPopup rewards_{frame_, "KV_Level_6_ThumbButtons%d"};
    // Members are destroyed in reverse order, so the steps below go before the workshop that they
    // refer to, and oilBringing_ goes before oilPouring_. Emplacing one again would end the object
    // that others still point to.
    std::optional<level06::Workshop> workshop_;
    std::optional<level06::Soaping> soaping_;
    std::optional<level06::Rinsing> rinsing_;
    std::optional<level06::OilPumping> oilPumping_;
    std::optional<level06::Unscrewing> unscrewing_;
    std::optional<level06::RingFitting> ringFitting_;
    std::optional<level06::TyrePumping> tyrePumping_;
    std::optional<level06::Welding> welding_;
    std::optional<level06::MirrorChanging> mirrorChanging_;
    std::optional<level06::Spraying> spraying_;
    std::optional<level06::OilPouring> oilPouring_;
    std::optional<level06::OilBringing> oilBringing_;
};

}  // namespace farm
