/*
 * Works out where hints point and where sparkles burst while a level is played, and what lies
 * under those points. look() compares the scene with what it saw at its last call and hands new
 * showings, jumps and bursts to note(), which names the thing beneath and stores a landmark. Given
 * expected landmarks, the constructor first groups them into spots; note() then books a landmark
 * on its spot or as a stray, and faults() compares the counts at the end. A showing that begins
 * and ends between two calls of look() goes unnoticed, so it belongs in every frame.
 */
#include "player/landmarks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <span>

#include "engine/widgets/particle_system.h"
#include "player/player.h"

namespace farm {
namespace {

// Lists a parent before its children, and children in their own order. note() relies on this: of
// two sprites over one point it takes the later one as the one in front.
void collect(const Node& node, std::vector<const Sprite*>& sprites, std::vector<const ParticleSystem*>& sparkles) {
    for (const auto& child : node.children()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) sprites.push_back(sprite);
        if (const auto* system = dynamic_cast<const ParticleSystem*>(child.get());
            system && system->file() == "ToolCompleteParticle.plist")
            sparkles.push_back(system);
        collect(*child, sprites, sparkles);
    }
}

// A node inside a hidden or fully faded parent does not show either, so the whole chain up to the
// root has to pass.
bool shows(const Node* node) {
    for (const Node* each = node; each; each = each->parent())
        if (!each->visible() || each->opacity() == 0) return false;
    return true;
}

/// The two pictures of a tapping hand are one hint.
std::string markOf(const std::string& picture) { return picture.starts_with("head_click") ? "tapping hand" : picture; }

/// How far a landmark may lie from where it lay at the design size: an arrow bobs by 30 units.
Size toleranceOf(const std::string& mark) {
    // For an arrow this allows 15 units sideways but 51 up or down, so one caught at the other end
    // of its bob still matches.
    constexpr float kNear = 15;
    return mark == "common_ArrowIndication.png" ? Size{kNear, kNear + 36} : Size{kNear, kNear};
}

// Compares each axis by itself, limits included. Both points must be in the same units, either
// those of one thing or those of the scene.
bool lieAlike(const std::string& mark, Point onThing, Point expected) {
    const Size tolerance = toleranceOf(mark);
    return std::abs(onThing.x - expected.x) <= tolerance.width && std::abs(onThing.y - expected.y) <= tolerance.height;
}

/// Of the landmarks with this mark, the one nearest to where `onThing` puts the point on its thing, if any lies near.
std::optional<size_t> nearest(std::span<const Landmark> landmarks, const std::string& mark,
                              const std::function<std::optional<Point>(const Landmark&)>& onThing) {
    std::optional<size_t> found;
    float least = 0;
    for (size_t index = 0; index < landmarks.size(); ++index) {
        const Landmark& landmark = landmarks[index];
        if (landmark.mark != mark) continue;
        // The callback gives nothing for a landmark that cannot be compared, which is then passed
        // over.
        const std::optional<Point> at = onThing(landmark);
        if (!at || !lieAlike(mark, *at, landmark.onThing)) continue;
        // A tie keeps the earlier landmark, since only a smaller distance replaces it.
        if (const float away = distance(*at, landmark.onThing); !found || away < least) {
            found = index;
            least = away;
        }
    }
    return found;
}

// A showing counts once per spot, even when both ends of a hand's glide are noted on the same
// spot.
void addOnce(std::vector<int>& showings, int showing) {
    if (std::ranges::find(showings, showing) == showings.end()) showings.push_back(showing);
}

std::string timesOf(size_t times) { return times == 1 ? "once" : std::to_string(times) + " times"; }

}  // namespace

std::string seriesOf(const std::string& picture) {
    const auto digit = [](char letter) { return letter >= '0' && letter <= '9'; };
    // The end of the level's number, or 0 without a leading "V". For "V3_BG_12.png" it is 2, so
    // "V3" is kept and the result is "V3_BG_%d.png". A name with nothing but digits after the "V"
    // gives npos, which min() turns into the whole length.
    const size_t level =
        picture.starts_with('V') ? std::min(picture.find_first_not_of("0123456789", 1), picture.size()) : 0;
    std::string series = picture.substr(0, level);
    // Only the first digit of a run adds "%d", so 7 and 12 give the same series. The test for i ==
    // 0 keeps the look at the letter before from leaving the string.
    for (size_t i = level; i < picture.size(); ++i)
        if (!digit(picture[i]))
            series += picture[i];
        else if (i == 0 || !digit(picture[i - 1]))
            series += "%d";
    return series;
}

Landmarks::Landmarks(std::optional<std::vector<Landmark>> expected) : expected_(std::move(expected)) {
    if (!expected_) return;
    // Landmarks that lay together on one thing, or that one hint showed at one place of the window, are one spot:
    // which of two things is in front there may change from one window shape to the next, with the timing of a fade
    // or of a growth.
    const std::vector<Landmark>& all = *expected_;
    // Each landmark points to another of its group or, as the group's root, to itself. Grouping is
    // therefore transitive: with marks at 0, 12 and 24 units on one thing, the outer two share a
    // spot through the middle one, though they are more than 15 apart.
    std::vector<size_t> joined(all.size());
    std::iota(joined.begin(), joined.end(), 0);
    const auto first = [&](size_t index) {
        while (joined[index] != index) index = joined[index];
        return index;
    };
    const auto together = [](const Landmark& a, const Landmark& b) {
        return a.mark == b.mark && ((a.thing == b.thing && lieAlike(a.mark, a.onThing, b.onThing)) ||
                                    (a.hint == b.hint && lieAlike(a.mark, a.inScene, b.inScene)));
    };
    for (size_t one = 0; one < all.size(); ++one)
        for (size_t other = 0; other < one; ++other)
            if (together(all[one], all[other])) joined[first(one)] = first(other);
    // A root need not be the earliest landmark of its group. Going through them by index makes the
    // earliest one the spot's `first`, which faults() prints, and keeps spotOfExpected_ in step
    // with the expected list, as spotOf() needs.
    std::map<size_t, size_t> spotOfFirst;
    for (size_t index = 0; index < all.size(); ++index) {
        const auto [spot, added] = spotOfFirst.try_emplace(first(index), spots_.size());
        if (added) spots_.push_back({all[index], {}, {}});
        spotOfExpected_.push_back(spot->second);
        addOnce(spots_[spot->second].expectedShowings, all[index].showing);
    }
}

// Needs expected landmarks, as it reads them unchecked; note() tests for them before it calls.
std::optional<size_t> Landmarks::spotOf(const Landmark& landmark) const {
    // Where it lay on the same thing as at the design size; or else on a thing that is still there beneath it.
    std::optional<size_t> alike = nearest(*expected_, landmark.mark, [&](const Landmark& expected) {
        return expected.thing != "-" && expected.thing == landmark.thing ? std::optional(landmark.onThing)
                                                                         : std::nullopt;
    });
    if (!alike)
        alike = nearest(*expected_, landmark.mark, [&](const Landmark& expected) -> std::optional<Point> {
            if (expected.thing == "-") return std::nullopt;
            // Takes apart the name that note() built: "V3_BG_%d.png#4" is place 4 among the
            // sprites that match "V3_BG_%d.png". Both sides must count with Player::all(), hidden
            // sprites included, or the places would not agree.
            const size_t hash = expected.thing.rfind('#');
            const std::vector<Sprite*> twins = Player::all(expected.thing.substr(0, hash));
            const size_t place = std::stoul(expected.thing.substr(hash + 1));
            if (place >= twins.size() || !shows(twins[place])) return std::nullopt;
            return twins[place]->toLocal(landmark.inScene);
        });
    return alike ? std::optional(spotOfExpected_[*alike]) : std::nullopt;
}

std::vector<std::string> Landmarks::faults() const {
    if (!expected_) return {};
    // True if no expected landmark is of the asked kind. An empty list therefore gives both of the
    // lines below.
    const auto noneOf = [&](bool sparkles) {
        return std::ranges::none_of(*expected_,
                                    [&](const Landmark& each) { return (each.mark == "sparkle") == sparkles; });
    };
    std::vector<std::string> lines;
    if (noneOf(false)) lines.emplace_back("no hint showed at 1136x640");
    if (noneOf(true)) lines.emplace_back("no sparkle showed at 1136x640");
    lines.insert(lines.end(), strays_.begin(), strays_.end());
    for (const Spot& spot : spots_) {
        // Only the number of showings is compared. The showings' own numbers differ between runs,
        // as hints and sparkles draw them from one counter.
        if (spot.showings.size() == spot.expectedShowings.size()) continue;
        char line[240];
        // The strings from timesOf() live until this call ends, so their c_str() may be passed
        // here. A line too long for the buffer is cut off.
        std::snprintf(line, sizeof line, "the %s on %s at (%.0f, %.0f) shows %s, and %s at 1136x640",
                      spot.first.mark.c_str(), spot.first.thing.c_str(), spot.first.onThing.x, spot.first.onThing.y,
                      spot.showings.empty() ? "never" : timesOf(spot.showings.size()).c_str(),
                      timesOf(spot.expectedShowings.size()).c_str());
        lines.emplace_back(line);
    }
    return lines;
}

void Landmarks::note(const std::string& mark, Point at, int showing, const std::string& hint) {
    std::vector<const Sprite*> sprites;
    std::vector<const ParticleSystem*> ignored;
    collect(*scenes().running(), sprites, ignored);
    const Size window = view().visibleSize();
    const Sprite* thing = nullptr;
    // Starts as true so that the first sprite under the point is accepted, whether it is scenery
    // or not.
    bool thingIsScenery = true;
    for (const Sprite* sprite : sprites) {
        // Hints are left out, or a hint could be found to lie on itself.
        if (Player::tipOf(sprite) || sprite->picture() == "Dummy.png" || !shows(sprite)) continue;
        const Rect box = Player::boxInScene(sprite);
        if (!box.contains(at)) continue;
        // Scenery is what takes up more than three tenths of the window's area. In a window of
        // 1136 by 640 units the limit is 218112, so a box of 600 by 400 is scenery and one of 400
        // by 400 is a thing.
        const bool scenery = box.size.width * box.size.height > window.width * window.height * 0.3F;
        // Scenery never replaces a thing, even when it comes later. Within the same kind the later
        // sprite wins.
        if (scenery && !thingIsScenery) continue;
        thing = sprite;
        thingIsScenery = scenery;
    }
    // With no sprite under the point, the thing stays "-" and onThing holds the scene point.
    Landmark landmark{mark, "-", at, at, showing, hint};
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
    // Without expected landmarks the landmark is only added to the seen ones, which is how a list
    // for a later comparison can be gathered.
    if (const std::optional<size_t> spot = expected_ ? spotOf(landmark) : std::nullopt) {
        addOnce(spots_[*spot].showings, showing);
    } else if (expected_) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "the %s at (%.0f, %.0f) lies on %s at (%.0f, %.0f), where it never lies at 1136x640",
                      mark.c_str(), at.x, at.y, landmark.thing.c_str(), landmark.onThing.x, landmark.onThing.y);
        strays_.emplace_back(line);
    }
    seen_.push_back(std::move(landmark));
}

void Landmarks::look() {
    std::vector<Shown> hints;
    // The list is built anew on each call, so a hint that is gone for one call is forgotten and
    // gets a new showing when it comes back.
    for (const Sprite* hint : Player::hintsSeen()) {
        const std::string mark = markOf(hint->picture());
        const Point tip = *Player::tipOf(hint);
        // Where the hint's own place puts it, whatever carries it.
        const Point tipOnParent = hint->parent()->toLocal(tip);
        const auto was = std::ranges::find(hints_, hint, &Shown::hint);
        if (was == hints_.end()) {
            // "tapping hand" is no picture's name, so both of its pictures are searched for by
            // their pattern.
            const std::vector<Sprite*> twins = Player::all(mark == "tapping hand" ? "head_click%d.png" : mark);
            const std::string which = mark + "#" + std::to_string(std::ranges::find(twins, hint) - twins.begin());
            note(mark, tip, ++showings_, which);
            hints.push_back({hint, tipOnParent, showings_, which});
            continue;
        }
        // A hand that glides jumps back to where it began: both ends of its way are noted.
        if (distance(was->tipOnParent, tipOnParent) > 40) {
            // The end of the way is known only from the last call, and is put back into the scene
            // through the parent as it stands now. Both notes keep the old showing, so a hand that
            // glides five times still counts once at each end.
            note(mark, hint->parent()->toScene()(was->tipOnParent), was->showing, was->which);
            note(mark, tip, was->showing, was->which);
        }
        hints.push_back({hint, tipOnParent, was->showing, was->which});
    }
    hints_ = std::move(hints);

    std::vector<const Sprite*> ignored;
    std::vector<const ParticleSystem*> systems;
    collect(*scenes().running(), ignored, systems);
    std::vector<std::pair<const Node*, int>> sparkles;
    for (const ParticleSystem* system : systems) {
        // A system seen for the first time counts as a burst only if it is emitting already; a
        // known one counts when its number of starts has changed.
        const auto was = std::ranges::find(sparkles_, system, &std::pair<const Node*, int>::first);
        // A sparkle waits stopped from its creation until its first burst.
        if (was == sparkles_.end() ? system->emitting() : system->starts() != was->second)
            note("sparkle", system->toScene()({}), ++showings_, "sparkle");
        // Stopped systems are remembered as well, or their first burst could not be told by its
        // count.
        sparkles.emplace_back(system, system->starts());
    }
    sparkles_ = std::move(sparkles);
}

}  // namespace farm
