/*
 * Turns JSON nodes into engine values through the `ReadValue` overloads, which build on one
 * another: the vector overloads share `ReadVector`, rotations and rectangles are read as vectors
 * first, and gradients read their colours through the colour overload. Named colours come from one
 * palette that is loaded on first use and then kept. A malformed value is not replaced by a
 * default; it throws an error that names its place in the file.
 */
#include "engine/assets/data_values.h"

#include <map>

#include <fmt/core.h>

#include "engine/assets/resources.h"

namespace kerfu {
namespace {

// A lone number fills every component, so 2 read into a `Vec3` gives (2, 2, 2). Otherwise the node
// must be a list of exactly N items. As rotations and rectangles also come through here, they
// accept the lone number too.
template <glm::length_t N>
void ReadVector(const DataNode& node, glm::vec<N, float>& value) {
    if (node.IsNumber()) {
        value = glm::vec<N, float>(node.AsFloat());
        return;
    }
    const auto items = node.Items(N, N);
    for (int i = 0; i < N; ++i) value[i] = items[i].AsFloat();
}

std::optional<Color> FindInPalette(std::string_view name) {
    // Built once, at the first lookup, so later changes to the file are not seen. If an entry
    // throws, the static stays uninitialised and the next lookup tries again.
    static const auto PALETTE = [] {
        // `std::less<>` lets `find` take a `string_view` without building a string.
        std::map<std::string, Color, std::less<>> colors = {
            {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}};
        if (const auto file = DataNode::Open("palette.json")) {
            for (const DataNode& entry : file->Members()) {
                const auto color = Color::FromHex(entry.AsString());
                if (!color) entry.Fail("expected \"#rrggbb\"");
                // Assignment replaces an existing entry, so the file may redefine "white", "black"
                // or "clear".
                colors[std::string(entry.Key())] = *color;
            }
        }
        return colors;
    }();
    const auto found = PALETTE.find(name);
    return found == PALETTE.end() ? std::nullopt : std::optional(found->second);
}

Curve NamedCurve(const DataNode& node) {
    // The slopes at the start and at the end of a curve from (0, 0) to (1, 1).
    static const std::map<std::string, Vec2> END_SLOPES = {{"linear", {1, 1}},
                                                           {"easeIn", {0, 2}},
                                                           {"easeOut", {2, 0}},
                                                           {"easeInOut", {0, 0}},
                                                           {"overshoot", {4.7f, 0}}};
    const auto found = END_SLOPES.find(node.AsString());
    if (found == END_SLOPES.end()) node.Fail("unknown curve");
    const Vec2 slopes = found->second;
    // Each key has the same slope on both sides. For "easeIn" the keys are {0, 0, 0, 0} and {1, 1,
    // 2, 2}: flat at the start and steep at the end.
    return Curve({{0, 0, slopes.x, slopes.x}, {1, 1, slopes.y, slopes.y}});
}

Curve KeyedCurve(const DataNode& node) {
    const auto items = node.Items();
    if (items.empty()) node.Fail("a curve needs a key");
    // The first item decides the form for the whole list: four numbers mean keys with slopes,
    // anything else means points. Mixing the two fails at the first item of the other length.
    const size_t size = items.front().Items().size() == 4 ? 4 : 2;
    std::vector<Curve::Key> keys;
    std::vector<Vec2> points;
    for (const DataNode& item : items) {
        const auto numbers = item.Items(size, size);
        const Vec2 point(numbers[0].AsFloat(), numbers[1].AsFloat());
        // Only a step back in time fails; two keys may share the same time.
        if (!points.empty() && point.x < points.back().x)
            item.Fail("keys must be in order of time");
        points.push_back(point);
        if (size == 4)
            keys.push_back({point.x, point.y, numbers[2].AsFloat(), numbers[3].AsFloat()});
    }
    // `keys` is filled only in the form with slopes, so when it is empty the curve is drawn
    // through the points.
    return keys.empty() ? Curve::Through(points) : Curve(std::move(keys));
}

}  // namespace

void ReadValue(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsString();
}

void ReadValue(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Quat& value) {
    Vec3 degrees;
    ReadVector(node, degrees);
    value = FromEuler(degrees);
}

void ReadValue(const DataNode& node, Rect& value) {
    Vec4 numbers;
    ReadVector(node, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(const DataNode& node, Color& value) {
    if (node.IsString()) {
        const std::string& text = node.AsString();
        // The '#' alone decides between a hex colour and a palette name, and both give nothing
        // when the text is not known.
        const auto color = text.starts_with('#') ? Color::FromHex(text) : FindInPalette(text);
        if (!color) node.Fail(fmt::format("unknown colour \"{}\"", text));
        value = *color;
        return;
    }
    const auto items = node.Items(2, 4);
    if (items.size() == 2) {
        // The first item may be any form of colour, read by this same function. The second then
        // replaces its alpha rather than scaling it: ["white", 0.5] is white at alpha 0.5.
        ReadValue(items[0], value);
        value.a = items[1].AsFloat();
    } else {
        // Three channels leave the colour opaque.
        value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(),
                 items.size() == 4 ? items[3].AsFloat() : 1};
    }
}

void ReadValue(const DataNode& node, Color32& value) {
    Color color;
    ReadValue(node, color);
    value = ToColor32(color);
}

void ReadValue(const DataNode& node, Curve& value) {
    if (node.IsNumber()) {
        value = Curve::Constant(node.AsFloat());
    } else {
        value = node.IsString() ? NamedCurve(node) : KeyedCurve(node);
    }
}

void ReadValue(const DataNode& node, Gradient& value) {
    value.keys.clear();
    // A list is taken as keys only when its first item is itself a list, because [1, 0, 0] is also
    // a list but means one colour. That colour becomes the gradient's single key.
    if (!node.IsArray() || node.Items().empty() || !node.Items().front().IsArray()) {
        ReadValue(node, value.keys.emplace_back().color);
        return;
    }
    for (const DataNode& item : node.Items()) {
        const auto pair = item.Items(2, 2);
        ReadValue(pair[1], value.keys.emplace_back(Gradient::Key{pair[0].AsFloat()}).color);
    }
}

// Looks up names only, so a hex string is treated as an unknown name here.
Color PaletteColor(std::string_view name) {
    const auto color = FindInPalette(name);
    if (!color) throw ResourceError(fmt::format("palette.json has no colour \"{}\"", name));
    return *color;
}

}  // namespace kerfu
