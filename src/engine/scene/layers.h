#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kerfu {

class DataNode;

/// Every object is on one of up to 32 layers, which cameras, rays and collisions select by. They
/// are named in layers.json.
class Layers {
public:
    static constexpr int COUNT = 32;

    /// -1 for an unknown name.
    static int Find(std::string_view name);
    /// A layer's name in a resource.
    static int Read(const DataNode& node);
};

/// A set of layers. In resources: "all", a list of names, or {"except": [names]}.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

void ReadValue(const DataNode& node, LayerMask& value);

}  // namespace kerfu
