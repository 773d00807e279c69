/*
 * Gives checked access to a parsed JSON document. A node is a pointer to a value together with
 * shared ownership of the whole document, so copies are cheap and any node keeps the values alive.
 * Children are made by Child, and the accessors report a wrong type through Fail, which throws
 * with the place of the value.
 */
#include "engine/assets/data_node.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace kerfu {
namespace {

/// The way from `from` down to `target`, with list items called by their "name" where they have
/// one. Searched for only when something fails, so that loading pays nothing for good errors.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
    // Addresses are compared, not contents, since equal values can occur in many places.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, child] : from.items()) {
        if (const auto rest = PlaceOf(target, child)) {
            // With a name, a place reads "/states/Wave/fade" and not "/states/1/fade".
            const bool named =
                from.is_array() && child.contains("name") && child["name"].is_string();
            return fmt::format("/{}{}", named ? child["name"].get<std::string>() : key, *rest);
        }
    }
    return std::nullopt;
}

}  // namespace

struct DataNode::Document {
    std::string name;
    Json root;
};

// A file that isn't there gives nothing, while one that can't be parsed throws.
std::optional<DataNode> DataNode::Open(std::string_view file) {
    const auto text = Resources::ReadText(file);
    if (!text) return std::nullopt;
    return Parse(*text, file);
}

DataNode DataNode::Parse(std::string_view text, std::string_view name) {
    std::string error;
    auto root = ParseJson(text, &error);
    if (!root) throw ResourceError(fmt::format("{}: {}", name, error));
    DataNode node;
    node.document = std::make_shared<Document>(Document{std::string(name), std::move(*root)});
    // Taken from the root inside the shared document, which stays in place when nodes are copied
    // or moved; the local one has been moved from.
    node.value = &node.document->root;
    return node;
}

bool DataNode::IsNull() const {
    return value->is_null();
}

bool DataNode::IsBool() const {
    return value->is_boolean();
}

bool DataNode::IsNumber() const {
    return value->is_number();
}

bool DataNode::IsInteger() const {
    return value->is_number_integer();
}

bool DataNode::IsString() const {
    return value->is_string();
}

bool DataNode::IsArray() const {
    return value->is_array();
}

bool DataNode::IsObject() const {
    return value->is_object();
}

bool DataNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return value->get<bool>();
}

// A number written as 2.0 is refused, because it is stored as a floating-point value.
int64_t DataNode::AsInteger() const {
    if (!IsInteger()) Fail("expected a whole number");
    return value->get<int64_t>();
}

// Whole numbers are accepted too, so a key's time can be written as 1.
float DataNode::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");
    return value->get<float>();
}

// The reference leads into the document and holds only while some node keeps that alive.
const std::string& DataNode::AsString() const {
    if (!IsString()) Fail("expected a text");
    return value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<DataNode> items;
    items.reserve(value->size());
    // List items get an empty key, and not the one that Child would otherwise copy from this list.
    for (const Json& item : *value) items.push_back(Child(item, {}));
    return items;
}

std::vector<DataNode> DataNode::Items(size_t min, size_t max) const {
    if (!IsArray() || value->size() < min || value->size() > max) {
        Fail(min == max ? fmt::format("expected a list of {}", min)
                        : fmt::format("expected a list of {} to {}", min, max));
    }
    return Items();
}

std::vector<DataNode> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<DataNode> members;
    members.reserve(value->size());
    for (const auto& [name, member] : value->get_ref<const Json::object_t&>()) {
        members.push_back(Child(member, name));
    }
    return members;
}

// A missing member is no error, but asking something that isn't an object is.
std::optional<DataNode> DataNode::Find(std::string_view member) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = value->find(member);
    if (found == value->end()) return std::nullopt;
    return Child(*found, found.key());
}

DataNode DataNode::operator[](std::string_view member) const {
    auto found = Find(member);
    if (!found) Fail(fmt::format("\"{}\" is missing", member));
    // Fail throws, so there is a value here.
    return std::move(*found);
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> members) const {
    for (const DataNode& member : Members()) {
        // The unknown member itself fails, so the message leads to the misspelt name and not just
        // to the object around it.
        if (std::ranges::find(members, member.Key()) == members.end()) member.Fail("unknown field");
    }
}

void DataNode::Fail(std::string_view problem) const {
    // The search starts at the root of the document, because a node doesn't know its parent. For
    // the root itself the place is empty.
    const std::string place = PlaceOf(*value, document->root).value_or("");
    throw ResourceError(
        fmt::format("{}, at {}: {}", document->name, place.empty() ? "the top" : place, problem));
}

DataNode DataNode::WithScope(const ReferenceScope& newScope) const {
    DataNode node = *this;
    node.scope = newScope;
    return node;
}

DataNode DataNode::Child(const Json& child, std::string_view childKey) const {
    // Starting from a copy hands the document and the scope down, so a scope set by WithScope also
    // holds for what is read below that node.
    DataNode node = *this;
    node.value = &child;
    node.key = childKey;
    return node;
}

}  // namespace kerfu
