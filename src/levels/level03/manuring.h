#pragma once

#include "levels/level03/field_tool.h"

namespace farm::level03 {

/// Tool 2. Brought to an arrow, the bag pours a heap of manure by itself. Once for each row.
class Manuring final : public FieldTool {
public:
    Manuring(ToolPanel& panel, const Field& field);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    void hideArrows();
    void pour(int row);
    void countHeap();

    ParticleSystem* manureParticle_;
    Field::PerRow<Sprite> heapArrows_{};
    int stepCounter_ = 0;
};

}  // namespace farm::level03
