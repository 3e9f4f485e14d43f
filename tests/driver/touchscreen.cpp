/*
 * Finds objects by walking the display tree and touches them through the stage. Searches share one
 * walk, which lists parents before their children and siblings in child order, so the last match
 * is the topmost. Before a tap on an object, sample points on its visible part are put to the
 * stage's hit test until one lands on it. find and reach report a miss by an empty result, while
 * get and pointOn throw.
 */
#include "driver/touchscreen.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/display/text_field.h"
#include "engine/runtime.h"

namespace quorvel {
namespace {

// Used both down and across, which makes 49 points at most, with the middle tried first.
constexpr std::array SHARES_FROM_THE_MIDDLE_OUT{0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};
constexpr int REST_TICKS = 10;

void visitVisible(const Sprite& parent, const std::function<void(DisplayObject&)>& visit) {
    for (const auto& child : parent.children()) {
        // A hidden parent takes its whole branch out of the search, even children marked visible.
        if (!child->visible) continue;
        visit(*child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) visitVisible(*sprite, visit);
    }
}

const TextField* asText(const DisplayObject& object) {
    return dynamic_cast<const TextField*>(&object);
}

/// The names on the way down from the stage, as in "dialog/?".
std::string describe(const DisplayObject& object) {
    std::string own = object.name.empty() ? "?" : object.name;
    // A caption is described by its text even when it has a name.
    if (const TextField* field = asText(object)) own = fmt::format("\"{}\"", field->text());
    // The recursion ends at the stage's own children, so the stage itself is left out of the path.
    return object.parent() && object.parent()->parent() ? describe(*object.parent()) + "/" + own : own;
}

Rect partOnScreen(const DisplayObject& object) {
    // An object 100 wide at x = -40 counts as 60 wide from 0, so sample points are not wasted
    // beyond the edge.
    return object.screenBounds().intersection(Rect::at({}, Touchscreen::stage().size()));
}

}  // namespace

Stage& Touchscreen::stage() {
    return Runtime::getInstance().stage();
}

void Touchscreen::forEachOnShow(const std::function<void(DisplayObject&)>& visit) {
    visitVisible(stage(), visit);
}

std::vector<DisplayObject*> Touchscreen::findAll(std::string_view nameOrText) {
    std::vector<DisplayObject*> found;
    forEachOnShow([&](DisplayObject& object) {
        const TextField* field = asText(object);
        // A single test for both, so an object whose name and text match is listed once.
        if (object.name == nameOrText || (field && field->text() == nameOrText)) found.push_back(&object);
    });
    return found;
}

DisplayObject* Touchscreen::find(std::string_view nameOrText) {
    const std::vector<DisplayObject*> found = findAll(nameOrText);
    return found.empty() ? nullptr : found.back();
}

DisplayObject& Touchscreen::get(std::string_view nameOrText) {
    DisplayObject* found = find(nameOrText);
    if (!found) fail(fmt::format("\"{}\" is not on show", nameOrText));
    return *found;
}

std::vector<std::string> Touchscreen::texts() {
    std::vector<std::string> all;
    for (const TextField* field : findAll<TextField>()) {
        if (!field->text().empty()) all.push_back(field->text());
    }
    return all;
}

bool Touchscreen::showsTextWith(std::string_view words) {
    return std::ranges::any_of(
        texts(), [&](const std::string& text) { return text.find(words) != std::string::npos; });
}

std::optional<Point> Touchscreen::reach(const DisplayObject& target) {
    const Rect area = partOnScreen(target);
    if (area.isEmpty() || !target.isOnShow()) return std::nullopt;
    // An untouchable caption cannot be hit itself, so the hit is compared with its parent. The
    // sample points still lie on the caption.
    const DisplayObject& receiver = asText(target) && !target.touchable ? *target.parent() : target;
    for (const double down : SHARES_FROM_THE_MIDDLE_OUT) {
        for (const double across : SHARES_FROM_THE_MIDDLE_OUT) {
            // An area of 200 by 100 at the origin gives (100, 50), then (70, 50) and (130, 50),
            // before the next row is tried.
            const Point point{area.x + across * area.width, area.y + down * area.height};
            const DisplayObject* hit = stage().objectAt(point);
            // A hit on something inside the receiver counts too, such as a picture within a
            // button.
            if (hit && (hit == &receiver || hit->isInside(receiver))) return point;
        }
    }
    return std::nullopt;
}

Point Touchscreen::pointOn(const DisplayObject& target) {
    if (const std::optional<Point> point = reach(target)) return *point;
    const Rect area = partOnScreen(target);
    if (area.isEmpty() || !target.isOnShow()) fail(describe(target) + " is hidden or off screen");
    // Here the object is partly on screen, yet no sample point reached it. The middle is probed
    // once more to name what takes the touch.
    const DisplayObject* hit = stage().objectAt(area.center());
    fail(fmt::format("a touch on {} reaches {}", describe(target), hit ? describe(*hit) : "nothing"));
}

void Touchscreen::tapAt(Point point) {
    press(point);
    release(point);
}

void Touchscreen::drag(Point from, Point to, int ticks, bool isFlick) {
    press(from);
    for (int step = 1; step <= ticks; ++step) {
        // The cast keeps the fraction, so step 3 of 10 gives 0.3; whole-number division would hold
        // the finger at the start until the last step.
        moveTo(from + (to - from) * (static_cast<double>(step) / ticks));
        tick();
    }
    // A default drag thus takes ten moving ticks and ten at rest, so the finger has no speed left
    // when it lifts.
    for (int rest = 0; !isFlick && rest < REST_TICKS; ++rest) tick();
    release(to);
}

void Touchscreen::fail(const std::string& what) {
    // texts() does not itself end in fail, so calling it here cannot recurse.
    throw DriverError(fmt::format("{}; the texts on show are {}", what, texts()));
}

}  // namespace quorvel
