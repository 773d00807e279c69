#pragma once

#include <string_view>

namespace kerfu {

class DataNode;
class SceneObject;

/// The object that `reference`, written at `node`, names; see `ReadReference`. Never null.
SceneObject* ResolveReference(const DataNode& node, std::string_view reference);

}  // namespace kerfu
