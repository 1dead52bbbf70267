#include "player/landmarks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/widgets/particle_system.h"
#include "player/player.h"

namespace farm {
namespace {

void collect(const Node& node, std::vector<const Sprite*>& sprites, std::vector<const ParticleSystem*>& sparkles) {
    for (const auto& child : node.children()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) sprites.push_back(sprite);
        if (const auto* system = dynamic_cast<const ParticleSystem*>(child.get());
            system && system->file() == "ToolCompleteParticle.plist")
            sparkles.push_back(system);
        collect(*child, sprites, sparkles);
    }
}

bool shows(const Node* node) {
    for (const Node* each = node; each; each = each->parent())
        if (!each->visible() || each->opacity() == 0) return false;
    return true;
}

}  // namespace

void Landmarks::note(std::string mark, Point at) {
    std::vector<const Sprite*> sprites;
    std::vector<const ParticleSystem*> ignored;
    collect(*scenes().running(), sprites, ignored);
    const Size window = view().visibleSize();
    const Sprite* thing = nullptr;
    bool thingIsScenery = true;
    for (const Sprite* sprite : sprites) {
        if (Player::tipOf(sprite) || sprite->picture() == "Dummy.png" || !shows(sprite)) continue;
        const Rect box = sprite->toScene().around({{}, sprite->size()});
        if (!box.contains(at)) continue;
        const bool scenery = box.size.width * box.size.height > window.width * window.height * 0.3F;
        if (scenery && !thingIsScenery) continue;
        thing = sprite;
        thingIsScenery = scenery;
    }
    Landmark landmark{std::move(mark), "-", at, at};
    if (thing) {
        const std::vector<Sprite*> twins = Player::all(thing->picture());
        const auto place = std::ranges::find(twins, thing) - twins.begin();
        landmark.thing = thing->picture() + "#" + std::to_string(place);
        landmark.onThing = thing->toLocal(at);
    }
    static const bool printed = std::getenv("CLOVERPATCH_TRACE") != nullptr;
    if (printed)
        std::printf("%-28s on %-36s at %5.0f %5.0f\n", landmark.mark.c_str(), landmark.thing.c_str(),
                    landmark.onThing.x, landmark.onThing.y);
    seen_.push_back(std::move(landmark));
}

void Landmarks::look() {
    std::vector<std::pair<const Sprite*, Point>> hints;
    for (const Sprite* hint : Player::hintsSeen()) {
        const Point tip = *Player::tipOf(hint);
        const auto was = std::ranges::find(hints_, hint, &std::pair<const Sprite*, Point>::first);
        // A hint that bobs or taps on the spot is noted once; one that glides or is shown elsewhere, again.
        if (was == hints_.end() || distance(was->second, tip) > 40) {
            note(hint->picture(), tip);
            hints.emplace_back(hint, tip);
        } else {
            hints.push_back(*was);
        }
    }
    hints_ = std::move(hints);

    std::vector<const Sprite*> ignored;
    std::vector<const ParticleSystem*> systems;
    collect(*scenes().running(), ignored, systems);
    if (scenes().running() != scene_) placed_.clear();  // A new scene may reuse the memory of the old one's nodes.
    scene_ = scenes().running();
    std::vector<std::pair<const Node*, Point>> sparkles, placed;
    for (const ParticleSystem* system : systems) {
        const Point at = system->toScene()({});
        placed.emplace_back(system, system->position());
        if (!system->emitting()) {
            // A burst that a touch sets off is over when the frame ends, and shows only in the move of its system.
            const auto was = std::ranges::find(placed_, system, &std::pair<const Node*, Point>::first);
            if (was != placed_.end() && distance(was->second, system->position()) > 1) note("sparkle", at);
            continue;
        }
        const auto was = std::ranges::find(sparkles_, system, &std::pair<const Node*, Point>::first);
        if (was == sparkles_.end() || distance(was->second, at) > 1) note("sparkle", at);
        sparkles.emplace_back(system, at);
    }
    sparkles_ = std::move(sparkles);
    placed_ = std::move(placed);
}

}  // namespace farm
