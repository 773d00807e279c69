/*
 * Collects the commands, state writers and setup steps that other files declare as constants, and
 * runs them on request. The constructors of those constants fill one shared registry while the
 * program starts. Later a script line is split into words and its first word picks the action,
 * while writers and steps run in the order in which they were registered.
 */
#include "playtest/command.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace kerfu::playtest {
namespace {

struct Registry {
    std::map<std::string, Command::Action> commands;
    std::vector<StateFields::Writer> stateWriters;
    std::vector<SetUpStep::Action> setUpSteps;
};

// Built on first use, because constants in other files may register before this file's own globals
// would be initialized.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const std::string& Arguments::Text(size_t index) const {
    if (index >= words.size()) throw Failure("an argument is missing");
    return words[index];
}

float Arguments::Number(size_t index) const {
    const std::string& text = Text(index);
    const char* end = text.data() + text.size();
    float number = 0;
    // The number must reach to the end of the word, so "1.5x" is refused although it starts well.
    if (std::from_chars(text.data(), end, number).ptr != end) {
        throw Failure(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

std::string Arguments::Rest(size_t index) const {
    // Text throws when the index is past the end. Words are joined by one space each, however many
    // the script had between them.
    std::string rest = Text(index);
    for (size_t i = index + 1; i < words.size(); ++i) rest += " " + words[i];
    return rest;
}

Command::Command(std::string name, Action action) {
    // A name that is already registered keeps its first action, as emplace does not replace.
    TheRegistry().commands.emplace(std::move(name), action);
}

void Command::Run(Session& session, const std::string& line) {
    // Without a '#' find gives npos and the whole line is kept; "wait 2 # settle" becomes "wait 2
    // ". A line with nothing before the '#' does nothing.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::string name;
    if (!(stream >> name)) return;
    const auto command = TheRegistry().commands.find(name);
    if (command == TheRegistry().commands.end()) throw Failure("unknown command");
    using Words = std::istream_iterator<std::string>;
    // The stream stands just behind the name, so only the words after it become arguments.
    command->second(session, Arguments(std::vector<std::string>(Words(stream), Words())));
}

StateFields::StateFields(Writer writer) {
    TheRegistry().stateWriters.push_back(writer);
}

Json StateFields::Collect() {
    Json state = Json::object();
    for (const Writer writer : TheRegistry().stateWriters) writer(state);
    return state;
}

SetUpStep::SetUpStep(Action action) {
    TheRegistry().setUpSteps.push_back(action);
}

void SetUpStep::RunAll(Session& session) {
    for (const Action action : TheRegistry().setUpSteps) action(session);
}

void Print(const Json& json) {
    std::cout << ToText(json) << '\n' << std::flush;
}

}  // namespace kerfu::playtest
