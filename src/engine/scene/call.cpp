/*
 * Reads authored calls from data, copies them along with their objects, and sends them as
 * messages. The target and method are settled while reading, so a method that the target does not
 * declare fails there, at its place in the data, and not when the call is made.
 */
#include "engine/scene/call.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/scene/references.h"

namespace kerfu {

void detail::ThrowWrongArgument() {
    throw std::logic_error("a method was called by name with the wrong kind of argument");
}

void Call::Invoke() const {
    // A call without a target does nothing.
    if (target) target->SendMessage(method, argument);
}

void Invoke(Calls calls) {
    for (const Call& call : calls) call.Invoke();
}

void ReadValue(const DataNode& node, Argument& value) {
    if (node.IsNull()) {
        value = {};
    } else if (node.IsBool()) {
        value = node.AsBool();
    } else if (node.IsInteger()) {
        value = ReadAs<int>(node);
    } else if (node.IsNumber()) {
        value = node.AsFloat();
    } else if (node.IsObject()) {
        value = ReadAs<Handle<SceneObject>>(node["object"]);
    } else {
        value = node.AsString();
    }
}

void ReadValue(const DataNode& node, Call& value) {
    // Clears what the value held before, so a call without "with" carries no argument.
    value = {};
    if (node.IsObject()) {
        node.AllowOnly({"call", "with"});
        if (const auto argument = node.Find("with")) ReadValue(*argument, value.argument);
    }
    const std::string text = (node.IsObject() ? node["call"] : node).AsString();
    const size_t colon = text.rfind(':');
    const bool hasPath = colon != std::string::npos;
    // "Door/Lock:Open" gives the path "Door/Lock" and the method "Open"; a bare "Open" gives ".",
    // the object itself.
    value.target = ResolveReference(node, hasPath ? text.substr(0, colon) : ".");
    value.method = hasPath ? text.substr(colon + 1) : text;
    if (!value.target->Understands(value.method)) {
        node.Fail(fmt::format("nothing on \"{}\" declares the method {}", value.target->Name(),
                              value.method));
    }
}

void CopyValue(Call& value, const Call& original, const CopyMap& map) {
    // Copies everything first, which leaves `value.argument` holding the same kind as the
    // original, as std::get below requires. Then the target and an object argument are pointed at
    // their copies; objects not in the map stay as they were.
    value = original;
    CopyValue(value.target, original.target, map);
    if (const auto* object = std::get_if<Handle<SceneObject>>(&original.argument)) {
        CopyValue(std::get<Handle<SceneObject>>(value.argument), *object, map);
    }
}

}  // namespace kerfu
