#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace kerfu {

class SceneObject;

/// The objects that references in a scene or template file are relative to.
struct ReferenceScope {
    SceneObject* self = nullptr;
    SceneObject* fileRoot = nullptr;
    SceneObject* sceneRoot = nullptr;
};

/// A value in a packaged JSON file. Asking it for what it is not throws a `ResourceError` that
/// names the file and the place, so loaders need no error handling of their own.
class DataNode {
public:
    /// The top of a resource file, named with its extension; nothing when there is no such file.
    static std::optional<DataNode> Open(std::string_view file);
    /// `name` stands for the file in errors.
    static DataNode Parse(std::string_view text, std::string_view name);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// The items of an array.
    std::vector<DataNode> Items() const;
    /// The items of an array that must have from `min` to `max` of them.
    std::vector<DataNode> Items(size_t min, size_t max) const;

    /// The members of an object, in the file's order; each knows its `Key`.
    std::vector<DataNode> Members() const;
    std::string_view Key() const { return key; }
    std::optional<DataNode> Find(std::string_view member) const;
    /// A member that must be there.
    DataNode operator[](std::string_view member) const;
    /// Fails when the object has any other member.
    void AllowOnly(std::initializer_list<std::string_view> members) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *value; }

    const ReferenceScope& Scope() const { return scope; }
    DataNode WithScope(const ReferenceScope& newScope) const;

private:
    struct Document;

    DataNode() = default;
    DataNode Child(const Json& child, std::string_view childKey) const;

    std::shared_ptr<const Document> document;
    const Json* value = nullptr;
    std::string_view key;
    ReferenceScope scope;
};

}  // namespace kerfu
