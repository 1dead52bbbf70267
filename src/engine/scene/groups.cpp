/*
 * Builds actions from other actions and bends their pace. A step's `advance` takes what it needs
 * from `time`, leaves the rest there and returns true once it has ended, so that a group can give
 * the rest of a frame to what follows. Call-backs may end the whole performance, so each group
 * checks `over` after advancing a member.
 */
#include <algorithm>
#include <optional>

#include "engine/scene/actions.h"

namespace engine {
namespace {

class Group : public Step {
public:
    explicit Group(std::vector<Action> members) : members_(std::move(members)) {}

    // Each member gets the curve for itself: two steps of a sequence under `backIn` follow it once
    // each.
    void ease(Easing easing) override {
        for (const Action& member : members_) member->ease(easing);
    }

protected:
    std::vector<Action> members_;
};

class Sequence final : public Group {
public:
    using Group::Group;

    void begin(Node& node) override { enter(0, node); }

    bool advance(Performance& performance, Time& time) override {
        while (current_ < members_.size()) {
            // `over` has to be checked before the next step begins, as the node may be gone by
            // then.
            if (!members_[current_]->advance(performance, time) || performance.over) return false;
            enter(current_ + 1, performance.node);
        }
        return true;
    }

private:
    void enter(size_t index, Node& node) {
        current_ = index;
        if (index < members_.size()) members_[index]->begin(node);
    }

    size_t current_ = 0;
};

class Together final : public Group {
public:
    using Group::Group;

    void begin(Node& node) override {
        running_.clear();
        for (const Action& member : members_) {
            member->begin(node);
            running_.push_back(member.get());
        }
    }

    bool advance(Performance& performance, Time& time) override {
        const Time given = time;
        for (Step*& member : running_) {
            Time left = given;
            if (member->advance(performance, left)) member = nullptr;
            if (performance.over) return false;
            // Every member was given the whole frame, and the smallest rest counts: rests of 0.2
            // and 0 leave 0.
            time = std::min(time, left);
        }
        std::erase(running_, nullptr);
        return running_.empty();
    }

private:
    // Points into `members_`, which owns the steps. Null marks one that has just ended.
    std::vector<Step*> running_;
};

class Repeat final : public Group {
public:
    Repeat(std::optional<int> times, Action body) : Group(listOf(std::move(body))), times_(times) {}

    void begin(Node& node) override {
        done_ = 0;
        beginPass(node);
    }

    // Passes follow one another within a frame: a body that uses 0.25 ends twice in a frame of 0.6
    // and is 0.1 into its third pass. With 0 times it ends at once.
    bool advance(Performance& performance, Time& time) override {
        while (!times_ || done_ < *times_) {
            const Time given = time;
            const bool ended = members_[0]->advance(performance, time);
            passTookTime_ |= time < given;
            if (!ended || performance.over) return false;
            if (times_ && ++done_ == *times_) break;

            // Something endless that takes no time runs once a frame.
            const bool wouldSpin = !times_ && !passTookTime_;
            beginPass(performance.node);
            if (wouldSpin) return false;
        }
        return true;
    }

private:
    void beginPass(Node& node) {
        passTookTime_ = false;
        members_[0]->begin(node);
    }

    std::optional<int> times_;
    int done_ = 0;
    bool passTookTime_ = false;
};

Action eased(Action action, Easing easing) {
    action->ease(easing);
    return action;
}

float drawBack(float share, float overshoot) { return share * share * ((overshoot + 1) * share - overshoot); }
constexpr float kTenPercentBack = 1.70158F;

}  // namespace

Action sequence(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps)); }
Action together(std::vector<Action> parts) { return std::make_unique<Together>(std::move(parts)); }
Action repeat(int times, Action action) { return std::make_unique<Repeat>(times, std::move(action)); }
Action repeatForever(Action action) { return std::make_unique<Repeat>(std::nullopt, std::move(action)); }

Action backIn(Action action) {
    return eased(std::move(action), [](float share) { return drawBack(share, kTenPercentBack); });
}

Action backOut(Action action) {
    return eased(std::move(action), [](float share) { return 1 - drawBack(1 - share, kTenPercentBack); });
}

Action backInOut(Action action) {
    return eased(std::move(action), [](float share) {
        // Each half is drawn at half height, so a larger overshoot is needed to dip by a tenth
        // again.
        constexpr float kOvershoot = kTenPercentBack * 1.525F;
        return share < 0.5F ? drawBack(2 * share, kOvershoot) / 2 : 1 - drawBack(2 - 2 * share, kOvershoot) / 2;
    });
}

Action elasticOut(Action action) {
    return eased(std::move(action), [](float share) {
        constexpr float kPeriod = 0.3F;
        // Gives 1 - 1 = 0 at the start, about 1.35 at share 0.15, where the cosine is -1, and
        // about 1.0005 at the end.
        return 1 - std::exp2(-10 * share) * std::cos(share / kPeriod * 2 * std::numbers::pi_v<float>);
    });
}

}  // namespace engine
