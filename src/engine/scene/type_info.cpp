/*
 * Keeps the registry of component classes, and reads, copies and calls their declared members by
 * name. A `TypeInfo` lists only what its own class declared, so a lookup that fails there goes on
 * to the base. Classes enter through `Register`, after which `Find` and `Of` reach them by name or
 * by dynamic type.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/data_node.h"
#include "engine/scene/component.h"

namespace kerfu {
namespace {

// `byName` points at the values inside `byId`, which stay in place when that map grows. Its keys
// are views, so a name's text must outlive the registry.
struct Registry {
    std::unordered_map<std::type_index, ComponentType> byId;
    std::unordered_map<std::string_view, const ComponentType*> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

TypeInfo::BoundField TypeInfo::FindField(void* object, std::string_view name) const {
    for (const auto& field : fields) {
        if (field->name == name) return {field.get(), object};
    }
    // A base may lie at another address within the object, so the pointer is converted at each
    // step up and returned along with the field.
    return base ? base->FindField(toBase(object), name) : BoundField{};
}

bool TypeInfo::HasMethod(std::string_view name) const {
    return std::ranges::find(methods, name, &Method::name) != methods.end() ||
           (base && base->HasMethod(name));
}

bool TypeInfo::CallMethod(void* object, std::string_view name, const Argument& argument) const {
    const auto method = std::ranges::find(methods, name, &Method::name);
    if (method == methods.end()) return base && base->CallMethod(toBase(object), name, argument);
    method->call(object, argument);
    return true;
}

void TypeInfo::ReadField(void* object, const DataNode& member) const {
    const BoundField bound = FindField(object, member.Key());
    if (!bound.field) member.Fail("unknown field");
    bound.field->Read(bound.object, member);
}

void TypeInfo::ReadFields(void* object, const DataNode& node) const {
    for (const DataNode& member : node.Members()) ReadField(object, member);
}

void TypeInfo::CopyFields(void* object, const void* original, const CopyMap& map) const {
    if (base) base->CopyFields(toBase(object), toBase(const_cast<void*>(original)), map);
    for (const auto& field : fields) field->Copy(object, original, map);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // This is the object's dynamic class, so a class derived from a registered one needs its own
    // entry.
    const auto found = TheRegistry().byId.find(typeid(component));
    if (found == TheRegistry().byId.end()) {
        throw std::logic_error(
            fmt::format("{} is not registered with KERFU_COMPONENT", typeid(component).name()));
    }
    return found->second;
}

bool ComponentType::Register(std::type_index id, const ComponentType& type) {
    // An id that is already present keeps its first entry, so registering a class twice under one
    // name throws below.
    const ComponentType& stored = TheRegistry().byId.emplace(id, type).first->second;
    if (!TheRegistry().byName.emplace(type.name, &stored).second) {
        throw std::logic_error(fmt::format("two components are called {}", type.name));
    }
    return true;
}

void* DeclaredAddress(const Component& component) {
    return const_cast<void*>(dynamic_cast<const void*>(&component));
}

}  // namespace kerfu
