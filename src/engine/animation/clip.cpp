/*
 * Reads clips from data and evaluates their tracks. A new Track holds its keys as raw nodes;
 * Prepare must turn them into four curves, one for each number of a Vec4, before Evaluate can be
 * called. KeyAt needs no curves, so stepped tracks do without Prepare.
 */
#include "engine/animation/clip.h"

#include "engine/scene/call.h"
#include "engine/scene/field_values.h"

namespace kerfu {
namespace {

/// "path:name" or "name".
std::pair<std::string, std::string> SplitTarget(std::string_view text) {
    // The last colon splits: "../Door:Open" gives the path "../Door" and the name "Open".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return {"", std::string(text)};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

Clip::Event ReadEvent(const DataNode& node) {
    const auto items = node.Items(2, 3);
    auto [path, method] = SplitTarget(items[1].AsString());
    Clip::Event event{node, items[0].AsFloat(), std::move(path), std::move(method), {}};
    if (items.size() == 3) ReadValue(items[2], event.argument);
    return event;
}

}  // namespace

Track::Track(const DataNode& node) : node(node) {
    std::tie(path, field) = SplitTarget(node.Key());
    if (const size_t dot = field.find('.'); dot != std::string::npos) {
        component = field.substr(0, dot);
        field.erase(0, dot + 1);
    }
    // A list such as [10, 0, 0], whose first item is no list itself, is a constant and becomes a
    // single key at time 0. So a track has at least one key, which Evaluate and FromData rely on.
    if (!node.IsArray() || node.Items().empty() || !node.Items().front().IsArray()) {
        keys.push_back({0, node, {}});
        return;
    }
    for (const DataNode& item : node.Items()) {
        const auto parts = item.Items(2, 3);
        // Equal times are allowed; KeyAt then picks the later key.
        if (!keys.empty() && parts[0].AsFloat() < keys.back().time) item.Fail("keys out of order");
        keys.push_back({parts[0].AsFloat(), parts[1], {}});
        if (parts.size() == 3) keys.back().ease = ReadAs<Curve>(parts[2]);
    }
}

void Track::Prepare(const std::function<Vec4(const DataNode&)>& readNumbers, bool loops) {
    // States and animators can share a clip, and the first to prepare it settles the numbers.
    if (!channels.empty()) return;
    std::vector<Vec4> values;
    for (const Key& key : keys) values.push_back(readNumbers(key.value));
    for (int channel = 0; channel < Vec4::length(); ++channel) {
        std::vector<Vec2> points;
        for (size_t i = 0; i < keys.size(); ++i)
            points.emplace_back(keys[i].time, values[i][channel]);
        if (loops && points.size() > 2) {
            // The neighbours from the rounds before and after keep the seam smooth.
            const Vec2 round = points.back() - points.front();
            // With the points (0, 0), (1, 90) and (2, 360), round is (2, 360). That puts (-1,
            // -270) before them and (3, 450) after, so a value that grows with each round keeps
            // its slope at the seam.
            const Vec2 before = points[points.size() - 2] - round;
            points.push_back(points[1] + round);
            points.insert(points.begin(), before);
        }
        channels.push_back(Curve::Through(points));
    }
}

size_t Track::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? 0 : next - keys.begin() - 1;
}

Vec4 Track::Evaluate(float time) const {
    const auto at = [&](float moment) {
        return Vec4(channels[0].Evaluate(moment), channels[1].Evaluate(moment),
                    channels[2].Evaluate(moment), channels[3].Evaluate(moment));
    };
    // Outside its keys a track holds the first or last value. The extra points of a loop only
    // shape the curve and are not reached.
    time = std::clamp(time, keys.front().time, keys.back().time);
    const size_t index = KeyAt(time);
    if (index + 1 == keys.size() || !keys[index + 1].ease) return at(time);
    const Key& next = keys[index + 1];
    const float progress = InverseLerp(keys[index].time, next.time, time);
    // Unclamped, so that an ease that passes 1 carries the value beyond the key.
    return LerpUnclamped(at(keys[index].time), at(next.time), next.ease->Evaluate(progress));
}

std::shared_ptr<Clip> Clip::LoadResource(const std::string& path) {
    const auto file = DataNode::Open(path + ".clip.json");
    return file ? FromData(*file) : nullptr;
}

std::shared_ptr<Clip> Clip::FromData(const DataNode& node) {
    node.AllowOnly({"length", "loop", "tracks", "events"});
    auto clip = std::make_shared<Clip>();
    if (const auto loop = node.Find("loop")) clip->loops = loop->AsBool();
    if (const auto tracks = node.Find("tracks")) {
        for (const DataNode& track : tracks->Members()) {
            clip->length =
                std::max(clip->length, clip->tracks.emplace_back(track).keys.back().time);
        }
    }
    if (const auto events = node.Find("events")) {
        for (const DataNode& event : events->Items()) {
            clip->length = std::max(clip->length, clip->events.emplace_back(ReadEvent(event)).time);
        }
        // Stable, so that events at the same time fire in the order of the file.
        std::ranges::stable_sort(clip->events, {}, &Event::time);
    }
    // A given length wins over the last key and event, even when it is shorter.
    if (const auto length = node.Find("length")) clip->length = length->AsFloat();
    if (clip->length <= 0) clip->loops = false;
    return clip;
}

}  // namespace kerfu
