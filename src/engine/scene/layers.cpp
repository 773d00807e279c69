/*
 * Turns layer names into indices and masks. The position of a name in layers.json is its layer
 * number, which is also its bit in a `LayerMask`.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/data_node.h"
#include "engine/assets/resources.h"

namespace kerfu {

int Layers::Find(std::string_view name) {
    // Read once, at the first lookup. Without the file the list is empty and every name gives -1;
    // of two equal names the first counts.
    static const auto NAMES = [] {
        std::vector<std::string> names;
        if (const auto file = DataNode::Open("layers.json")) {
            for (const DataNode& item : file->Items(1, COUNT)) names.push_back(item.AsString());
        }
        return names;
    }();
    const auto found = std::ranges::find(NAMES, name);
    return found == NAMES.end() ? -1 : static_cast<int>(found - NAMES.begin());
}

int Layers::Read(const DataNode& node) {
    const int layer = Find(node.AsString());
    if (layer < 0) node.Fail("this layer is not in layers.json");
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const int layer = Layers::Find(name);
        if (layer < 0) throw ResourceError(fmt::format("layers.json has no layer \"{}\"", name));
        mask.bits |= 1u << layer;
    }
    return mask;
}

// Starts from an empty mask, so nothing of the old value remains. With "water" as layer 2,
// {"except": ["water"]} first reads as 4 and is then inverted to 0xFFFFFFFB, which includes layers
// that have no name.
void ReadValue(const DataNode& node, LayerMask& value) {
    value = {};
    if (node.IsString() && node.AsString() == "all") {
        value = LayerMask::All();
    } else if (node.IsObject()) {
        ReadValue(node["except"], value);
        value.bits = ~value.bits;
    } else {
        for (const DataNode& item : node.Items()) value.bits |= 1u << Layers::Read(item);
    }
}

}  // namespace kerfu
