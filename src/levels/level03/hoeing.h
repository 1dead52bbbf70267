#pragma once

#include "levels/level03/field_tool.h"

namespace farm::level03 {

/// Tool 3. The hoe is set down at the foot of a row; taken a second time, it works its way up. Once for each row.
/// The panel hands it the first of these drags, and it hears the second by itself.
class Hoeing final : public FieldTool, public Activity {
public:
    Hoeing(ToolPanel& panel, const Field& field);

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& /*touch*/) override { hoeing_ = false; }

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    /// Lays the track along the current row.
    void dummyPosChange();
    void standOnTrack();
    void endFurrow();

    ParticleSystem* hoeDust_;
    Sprite* startArrow_;
    Sprite* hintHand_;
    std::array<Point, 25> furrowPoints_;
    int furrowLine_ = 0;  // both counted from 0
    size_t furrowStep_ = 0;
    bool hoeing_ = false;
};

}  // namespace farm::level03
