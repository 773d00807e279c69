#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "playtest/session.h"

namespace kerfu::playtest {

/// The words after a command's name. Asking for one that isn't there is a `Failure`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    size_t Count() const { return words.size(); }
    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    /// The words from `index` on, for a name with spaces in it.
    std::string Rest(size_t index) const;

private:
    std::vector<std::string> words;
};

/// Declares a script command: `const Command WAIT("wait", Wait);` in any file.
struct Command {
    using Action = void (*)(Session& session, const Arguments& arguments);

    Command(std::string name, Action action);

    /// Runs one line of a script.
    static void Run(Session& session, const std::string& line);
};

/// Declares further fields of `state`, in the same way.
struct StateFields {
    using Writer = void (*)(Json& state);

    explicit StateFields(Writer writer);

    static Json Collect();
};

/// Declares something to do once the game is set up, before its first frame.
struct SetUpStep {
    using Action = void (*)(Session& session);

    explicit SetUpStep(Action action);

    static void RunAll(Session& session);
};

/// One line on standard output.
void Print(const Json& json);

}  // namespace kerfu::playtest
