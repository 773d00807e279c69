#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/argument.h"

namespace kerfu {

class Component;
class DataNode;

/// For each object and component of an original, its counterpart in the copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// How an animation track drives a field.
enum class Blending {
    /// It takes each key's value when the key is reached: bools, texts, sprites, enumerations.
    Steps,
    /// Up to four numbers, blended one by one.
    Numbers,
};

/// One declared field of a component or record. `object` points at the class that declared it.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : name(name) {}
    virtual ~FieldInfo() = default;

    virtual void Read(void* object, const DataNode& node) const = 0;
    virtual void Copy(void* object, const void* original, const CopyMap& map) const = 0;

    virtual Blending GetBlending() const = 0;
    virtual Vec4 ReadNumbers(const DataNode& node) const = 0;
    virtual Vec4 GetNumbers(const void* object) const = 0;
    virtual void SetNumbers(void* object, const Vec4& numbers) const = 0;

    const std::string_view name;
};

/// What a class declared about itself. `object` points at that class.
struct TypeInfo {
    struct Method {
        std::string_view name;
        std::function<void(void* object, const Argument&)> call;
    };

    struct BoundField {
        const FieldInfo* field = nullptr;
        void* object = nullptr;
    };

    /// Looks through the base classes too; `field` is null when there is none.
    BoundField FindField(void* object, std::string_view name) const;
    bool HasMethod(std::string_view name) const;
    bool CallMethod(void* object, std::string_view name, const Argument& argument) const;

    /// Sets the field that `member` is named after; an unknown one is an error.
    void ReadField(void* object, const DataNode& member) const;
    void ReadFields(void* object, const DataNode& node) const;
    void CopyFields(void* object, const void* original, const CopyMap& map) const;

    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<Method> methods;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    int order = 0;
};

/// A registered component class.
struct ComponentType {
    static const ComponentType* Find(std::string_view name);
    /// Throws for a class that is not registered.
    static const ComponentType& Of(const Component& component);
    static bool Register(std::type_index id, const ComponentType& type);

    std::string_view name;
    std::unique_ptr<Component> (*make)();
    const TypeInfo& (*info)();
    bool hasFixedUpdate;
    bool hasUpdate;
    bool hasLateUpdate;
    bool watchesTransform;
};

/// The address that a component's `TypeInfo` expects.
void* DeclaredAddress(const Component& component);

}  // namespace kerfu
