#pragma once

#include <string>
#include <vector>

#include "engine/scene/type_info.h"

namespace kerfu {

/// An authored call of a declared method, as a button or a trigger zone holds it. In resources:
/// "Target/Path:Method", or {"call": "Target/Path:Method", "with": value}. Without "path:" the
/// target is the object itself. An object is passed as {"object": "Path"}.
struct Call {
    void Invoke() const;

    Handle<SceneObject> target;
    std::string method;
    Argument argument;
};

using Calls = std::vector<Call>;

/// Takes the list by value, since a call may change or destroy its holder.
void Invoke(Calls calls);

void ReadValue(const DataNode& node, Argument& value);
void ReadValue(const DataNode& node, Call& value);
void CopyValue(Call& value, const Call& original, const CopyMap& map);

}  // namespace kerfu
