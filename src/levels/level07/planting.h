#pragma once

#include "levels/kit/garden_tools.h"
#include "levels/kit/tool_panel.h"
#include "levels/level07/field.h"

namespace farm::level07 {

/// A tool that is rubbed over a number of spots, counted from 0. Arrows mark those that are still to do.
class PlantingTool : public Tool {
protected:
    /// `spots` is one of the field's lists.
    PlantingTool(ToolPanel& panel, const Look& look, const Field& field, const std::vector<Sprite*>& spots)
        : Tool(panel, look), field_(field), spots_(spots) {}

    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    bool allDone() const;

    virtual bool isDone(size_t spot) const { return spots_[spot]->opacity() == 255; }
    virtual Rect area(size_t spot) const { return spots_[spot]->box(); }
    /// For every move over a spot that is not done.
    virtual void rub(size_t spot) = 0;

    const Field& field_;

private:
    const std::vector<Sprite*>& spots_;
};

/// The hoe digs each furrow in two layers.
class Digging final : public PlantingTool {
public:
    Digging(ToolPanel& panel, const Field& field);

private:
    Rect area(size_t furrow) const override { return field_.furrowsBegun[furrow]->box(); }
    void rub(size_t furrow) override;

    ParticleSystem* clods_;
};

/// The seed bag tips over and pours for as long as it is held.
class Sowing final : public PlantingTool {
public:
    Sowing(ToolPanel& panel, const Field& field);

private:
    void pickUp(Point finger) override;
    void rub(size_t furrow) override;
    void release() override;

    SeedBag bag_{inHand_};
};

/// The can makes the plants grow and washes the furrows away. `grown` runs when it is home again.
class Watering final : public PlantingTool {
public:
    Watering(ToolPanel& panel, const Field& field, std::function<void()> grown);

private:
    void pickUp(Point finger) override;
    void work(Point finger) override;
    void release() override;
    bool isDone(size_t spot) const override { return field_.plants[spot]->opacity() != Ready; }
    Rect area(size_t spot) const override;
    void rub(size_t spot) override;
    void wash(size_t furrow);
    void endWatering();

    std::function<void()> grown_;
};

}  // namespace farm::level07
