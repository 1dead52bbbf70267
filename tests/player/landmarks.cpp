#include "player/landmarks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>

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

/// A thing that is animated shows one picture of its series after another: it is known by the series.
std::string seriesOf(const std::string& picture) {
    static const std::regex kNumber("[0-9]+");
    return std::regex_replace(picture, kNumber, "%d");
}

/// The two pictures of a tapping hand are one hint.
std::string markOf(const std::string& picture) { return picture.starts_with("head_click") ? "tapping hand" : picture; }

/// How far a landmark may lie from where it lay at the design size: an arrow bobs by 30 units.
Size toleranceOf(const std::string& mark) {
    constexpr float kNear = 15;
    return mark == "common_ArrowIndication.png" ? Size{kNear, kNear + 36} : Size{kNear, kNear};
}

}  // namespace

bool Landmarks::isExpected(const std::string& mark, Point at) const {
    const Size tolerance = toleranceOf(mark);
    return std::ranges::any_of(expected_, [&](const Landmark& expected) {
        if (expected.mark != mark) return false;
        if (expected.thing == "-") return false;
        const size_t hash = expected.thing.rfind('#');
        const std::vector<Sprite*> twins = Player::all(expected.thing.substr(0, hash));
        const size_t place = std::stoul(expected.thing.substr(hash + 1));
        if (place >= twins.size() || !shows(twins[place])) return false;
        const Point off = twins[place]->toLocal(at) - expected.onThing;
        return std::abs(off.x) <= tolerance.width && std::abs(off.y) <= tolerance.height;
    });
}

void Landmarks::note(const std::string& mark, Point at) {
    std::vector<const Sprite*> sprites;
    std::vector<const ParticleSystem*> ignored;
    collect(*scenes().running(), sprites, ignored);
    const Size window = view().visibleSize();
    const Sprite* thing = nullptr;
    bool thingIsScenery = true;
    for (const Sprite* sprite : sprites) {
        if (Player::tipOf(sprite) || sprite->picture() == "Dummy.png" || !shows(sprite)) continue;
        const Rect box = Player::boxInScene(sprite);
        if (!box.contains(at)) continue;
        const bool scenery = box.size.width * box.size.height > window.width * window.height * 0.3F;
        if (scenery && !thingIsScenery) continue;
        thing = sprite;
        thingIsScenery = scenery;
    }
    Landmark landmark{mark, "-", at, at};
    if (thing) {
        const std::string series = seriesOf(thing->picture());
        const std::vector<Sprite*> twins = Player::all(series);
        const auto place = std::ranges::find(twins, thing) - twins.begin();
        landmark.thing = series + "#" + std::to_string(place);
        landmark.onThing = thing->toLocal(at);
    }
    static const bool printed = std::getenv("CLOVERPATCH_TRACE") != nullptr;
    if (printed)
        std::printf("%-28s on %-36s at %5.0f %5.0f\n", landmark.mark.c_str(), landmark.thing.c_str(),
                    landmark.onThing.x, landmark.onThing.y);
    if (!expected_.empty() && !isExpected(mark, at)) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "the %s at (%.0f, %.0f) lies on %s at (%.0f, %.0f), where it never lies at 1136x640",
                      mark.c_str(), at.x, at.y, landmark.thing.c_str(), landmark.onThing.x, landmark.onThing.y);
        strays_.emplace_back(line);
    }
    seen_.push_back(std::move(landmark));
}

void Landmarks::look() {
    std::vector<std::pair<const Sprite*, Point>> hints;
    for (const Sprite* hint : Player::hintsSeen()) {
        const Point tip = *Player::tipOf(hint);
        const auto was = std::ranges::find(hints_, hint, &std::pair<const Sprite*, Point>::first);
        // A hand that glides jumps back to where it began: both ends of its way are noted.
        if (was == hints_.end()) {
            note(markOf(hint->picture()), tip);
        } else if (distance(was->second, tip) > 40) {
            note(markOf(hint->picture()), was->second);
            note(markOf(hint->picture()), tip);
        }
        hints.emplace_back(hint, tip);
    }
    hints_ = std::move(hints);

    std::vector<const Sprite*> ignored;
    std::vector<const ParticleSystem*> systems;
    collect(*scenes().running(), ignored, systems);
    std::vector<std::pair<const Node*, int>> sparkles;
    for (const ParticleSystem* system : systems) {
        const auto was = std::ranges::find(sparkles_, system, &std::pair<const Node*, int>::first);
        // A sparkle waits stopped from its creation until its first burst.
        if (was == sparkles_.end() ? system->emitting() : system->starts() != was->second)
            note("sparkle", system->toScene()({}));
        sparkles.emplace_back(system, system->starts());
    }
    sparkles_ = std::move(sparkles);
}

}  // namespace farm
