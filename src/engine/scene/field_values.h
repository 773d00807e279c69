#pragma once

#include <array>
#include <map>
#include <utility>

#include "engine/assets/data_values.h"
#include "engine/assets/resources.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

// How each kind of declared value is read, copied and animated. Include "engine/scene/fields.h".

namespace kerfu {

template <class T>
const TypeInfo& TypeOf();

/// A class that lists its own fields.
template <class T>
concept Declared = requires(Fields<T>& type) {
    T::Declare(type);
};

/// The object that a reference names:
///   "Child/Grandchild", ".", "../Sibling"   from the object that holds the reference
///   "~", "~/Child"                          from the top of the template file it is written in
///   "/Object/Child"                         from the top of the scene
///   "@Folder/Name"                          the template of that name
/// Null only for a JSON null.
SceneObject* ReadReference(const DataNode& node);

template <class T>
requires std::is_integral_v<T>
void ReadValue(const DataNode& node, T& value) {
    const int64_t number = node.AsInteger();
    if (!std::in_range<T>(number)) node.Fail("the number is out of range");
    value = static_cast<T>(number);
}

template <class T>
requires std::is_enum_v<T>
void ReadValue(const DataNode& node, T& value) {
    const auto parsed = ParseEnum<T>(node.AsString());
    if (!parsed) node.Fail("\"" + node.AsString() + "\" is not one of the choices");
    value = *parsed;
}

template <Declared T>
void ReadValue(const DataNode& node, T& value) {
    TypeOf<T>().ReadFields(&value, node);
}

template <class T>
void ReadValue(const DataNode& node, Handle<T>& value) {
    SceneObject* object = ReadReference(node);
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = object;
    } else {
        value = object ? object->Get<T>() : nullptr;
        if (object && !value) node.Fail("that object lacks the component this field refers to");
    }
}

/// An asset by its path, or spelled out in place when its type has declared fields or
/// `static std::shared_ptr<T> FromData(const DataNode&)`.
template <class T>
void ReadValue(const DataNode& node, std::shared_ptr<T>& value) {
    using Asset = std::remove_const_t<T>;
    if (node.IsNull()) {
        value = nullptr;
        return;
    }
    if (!node.IsString()) {
        if constexpr (requires { Asset::FromData(node); }) {
            value = Asset::FromData(node);
            return;
        } else if constexpr (Declared<Asset>) {
            auto record = std::make_shared<Asset>();
            ReadValue(node, *record);
            value = std::move(record);
            return;
        }
    }
    value = Resources::Load<Asset>(node.AsString());
    if (!value) node.Fail("there is no resource \"" + node.AsString() + "\"");
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    if (node.IsNull()) {
        value.reset();
    } else {
        ReadValue(node, value.emplace());
    }
}

/// A list; a single item needs no brackets.
template <class T>
void ReadValue(const DataNode& node, std::vector<T>& value) {
    value.clear();
    for (const DataNode& item : node.IsArray() ? node.Items() : std::vector{node}) {
        T read{};
        ReadValue(item, read);
        value.push_back(std::move(read));
    }
}

template <class T, size_t N>
void ReadValue(const DataNode& node, std::array<T, N>& value) {
    const auto items = node.Items(N, N);
    for (size_t i = 0; i < N; ++i) ReadValue(items[i], value[i]);
}

template <class T, class Compare>
void ReadValue(const DataNode& node, std::map<std::string, T, Compare>& value) {
    for (const DataNode& member : node.Members()) {
        ReadValue(member, value[std::string(member.Key())]);
    }
}

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

template <class T>
std::shared_ptr<T> LoadRecord(const std::string& path) {
    const auto file = DataNode::Open(path + ".json");
    if (!file) return nullptr;
    auto record = std::make_shared<T>();
    ReadValue(*file, *record);
    return record;
}

/// Copies a value, pointing the references in it at the copy's own objects.
template <class T>
void CopyValue(T& value, const T& original, const CopyMap& map) {
    if constexpr (Declared<T>) {
        TypeOf<T>().CopyFields(&value, &original, map);
    } else {
        value = original;
    }
}

template <class T>
void CopyValue(Handle<T>& value, const Handle<T>& original, const CopyMap& map) {
    const auto copied = map.find(original.Get());
    value = copied == map.end() ? original.Get() : static_cast<T*>(copied->second);
}

template <class T>
requires(!std::is_arithmetic_v<T>) void CopyValue(std::vector<T>& value,
                                                  const std::vector<T>& original,
                                                  const CopyMap& map) {
    value.resize(original.size());
    for (size_t i = 0; i < original.size(); ++i) CopyValue(value[i], original[i], map);
}

template <class T, size_t N>
void CopyValue(std::array<T, N>& value, const std::array<T, N>& original, const CopyMap& map) {
    for (size_t i = 0; i < N; ++i) CopyValue(value[i], original[i], map);
}

/// A value that is nothing but up to four floats, and can be blended as such.
template <class T>
concept Blendable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

}  // namespace kerfu
