/*
 * Scrolls one child node along a single axis within a clipped box. The content's position is the
 * only record of the scroll, so dragging, setOffset, scrollTo's action and the per-frame update
 * take turns at it. A touch stops whatever motion is running and takes a grip; moves place the
 * content relative to that grip, while update measures the speed. Once the grip is gone, update
 * springs the content back from past an end or lets it glide on.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/actions.h"
#include "engine/scene/draw_order.h"

namespace engine {
namespace {

constexpr float kSlack = 10;       // a finger that strays less does not drag
constexpr float kStretch = 0.35F;  // share of a pull past an end that the content follows
constexpr float kFriction = 4;     // these three are rates of exponential decay, per second
constexpr float kSpring = 14;
constexpr float kSpeedMemory = 25;

}  // namespace

ScrollView::ScrollView(Direction direction, Size viewSize, Size contentSize)
    : direction_(direction), contentSize_(contentSize), content_(add<Node>()) {
    setSize(viewSize);
    setAnchor({0, 0});
}

Point ScrollView::farOffset() const {
    // The cap at 0 keeps the range valid for short content: view 300 and content 1000 give -700,
    // but content 200 gives 0, not 100.
    if (direction_ == Direction::Horizontal) return {std::min(0.F, size().width - contentSize_.width), 0};
    return {0, std::min(0.F, size().height - contentSize_.height)};
}

float ScrollView::withinEnds(float offset) const { return std::clamp(offset, along(farOffset()), 0.F); }

void ScrollView::slideTo(float offset) {
    content_->setPosition(direction_ == Direction::Horizontal ? Point{offset, 0} : Point{0, offset});
}

void ScrollView::setOffset(Point offset) {
    content_->stopActions();
    speed_ = 0;
    slideTo(withinEnds(along(offset)));
}

void ScrollView::scrollTo(Time duration, Point offset) {
    setOffset(this->offset());
    content_->run(moveTo(duration, offset));
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (enabled) return;
    grip_.reset();
    speed_ = 0;
}

bool ScrollView::onTouchesBegan(const Touch& touch) {
    grip_.reset();
    if (!touchEnabled_ || !showing() || !shows(touch)) return false;
    setOffset(offset());
    lastOffset_ = along(offset());
    grip_ = {along(toLocal(touch)), lastOffset_};
    return true;
}

void ScrollView::onTouchesMoved(const Touch& touch) {
    if (!grip_) return;
    const float pull = along(toLocal(touch)) - grip_->finger;
    grip_->dragging |= std::abs(pull) >= kSlack;
    if (!grip_->dragging) return;
    const float wanted = grip_->offset + pull;
    // With bouncing, a pull to 40 shows as 14; without it, the content stays at 0.
    slideTo(std::lerp(withinEnds(wanted), wanted, bounces_ ? kStretch : 0));
}

void ScrollView::update(Time time) {
    const float seconds = time.seconds();
    // Zero seconds would divide by zero below, and a running action has the position to itself.
    if (seconds == 0 || content_->busy()) return;
    const auto kept = [&](float rate) { return std::exp(-rate * seconds); };
    const float now = along(offset());

    if (grip_) {
        // Blending by elapsed time smooths finger jitter equally at different frame rates.
        speed_ = std::lerp((now - lastOffset_) / seconds, speed_, kept(kSpeedMemory));
        lastOffset_ = now;
    } else if (now != withinEnds(now)) {
        speed_ = 0;
        const float excess = (now - withinEnds(now)) * kept(kSpring);
        // Decay alone never quite arrives, so the last half unit is skipped.
        slideTo(withinEnds(now) + (std::abs(excess) < 0.5F ? 0 : excess));
    } else if (std::abs(speed_) > 5) {
        slideTo(withinEnds(now + speed_ * seconds));
        speed_ *= kept(kFriction);
    }
}

void ScrollView::draw(Renderer& renderer, const Transform& toTarget, float opacity) const {
    renderer.clipToBox(toTarget.around({{}, size()}), [&] { drawTree(*content_, renderer, toTarget, opacity); });
}

}  // namespace engine
