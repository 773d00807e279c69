/*
 * Prints the state, checks it or waits for it. The fields are collected anew at each look, so
 * `until` sees them change while the session plays. Script words are turned into JSON values
 * before they are compared, so a number is compared as a number and not as its spelling.
 */
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "playtest/command.h"

namespace kerfu::playtest {
namespace {

constexpr float DEFAULT_PATIENCE_SECONDS = 60;

/// Null for a field that the current scene doesn't have.
Json Field(const std::string& name) {
    return StateFields::Collect().value(name, Json());
}

/// A number, true, false or a list as JSON spells it; any other word is a text.
Json Value(const std::string& word) {
    // `12` becomes a number and `true` a boolean, while `Main` is no JSON and stays a text.
    return ParseJson(word).value_or(Json(word));
}

bool Holds(const Json& actual, const std::string& comparison, const Json& expected) {
    // A missing field satisfies no comparison, not even `!=`, so a misspelt name can't pass.
    if (actual.is_null()) return false;
    if (comparison == "==") return actual == expected;
    if (comparison == "!=") return actual != expected;
    if (comparison != "<" && comparison != ">") throw Failure("unknown comparison");
    if (!actual.is_number() || !expected.is_number()) throw Failure("only numbers have an order");
    return comparison == "<" ? actual < expected : actual > expected;
}

[[noreturn]] void FailOn(const std::string& field) {
    // Reads the field again, so the message shows its value at the time of failure.
    throw Failure(fmt::format("{} is {}", field, ToText(Field(field))));
}

const Command STATE("state", [](Session&, const Arguments&) { Print(StateFields::Collect()); });

const Command EXPECT("expect", [](Session&, const Arguments& arguments) {
    const std::string& field = arguments.Text(0);
    if (!Holds(Field(field), arguments.Text(1), Value(arguments.Text(2)))) FailOn(field);
});

const Command UNTIL("until", [](Session& session, const Arguments& arguments) {
    const std::string& field = arguments.Text(0);
    const Json expected = Value(arguments.Text(1));
    const float patience = arguments.Count() > 2 ? arguments.Number(2) : DEFAULT_PATIENCE_SECONDS;
    // Tests equality only; the order comparisons belong to `expect`.
    if (!session.WaitUntil([&] { return Field(field) == expected; }, patience)) FailOn(field);
});

const StateFields ENGINE_STATE([](Json& state) {
    state["scene"] = Scenes::CurrentIndex();
    state["liveObjects"] = SceneObject::LiveCount();
});

}  // namespace
}  // namespace kerfu::playtest
