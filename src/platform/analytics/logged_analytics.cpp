/*
 * Puts analytics services in place that write each event as a line of text through a given
 * function. InstallLoggedAnalytics gives every service a Channel, which sets the service's name in
 * front and blanks control characters. The Spell overloads turn parameter values into text.
 */
#include "platform/analytics/logged_analytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/analytics/analytics_services.h"

namespace kerfu {
namespace {

// clang-format off
std::string Spell(const std::string& value) { return '"' + value + '"'; }
// The type is spelled out because services take different ones: 7 reads "int:7" here and "int64:7"
// below, so a changed conversion shows in the log.
std::string Spell(int32_t value) { return fmt::format("int:{}", value); }
std::string Spell(int64_t value) { return fmt::format("int64:{}", value); }
std::string Spell(float value) { return fmt::format("float:{}", value); }
std::string Spell(double value) { return fmt::format("double:{}", value); }
// Needs no type, since text stands in quotes: true and "true" stay distinct.
std::string Spell(bool value) { return fmt::format("{}", value); }
// clang-format on

template <class... Kinds>
std::string Spell(const std::variant<Kinds...>& value) {
    // The overloads for the held types must be declared above this template, because lookup at the
    // point of use wouldn't find later ones for built-in types or std::string.
    return std::visit([](const auto& held) { return Spell(held); }, value);
}

/// Writes the lines of one service.
struct Channel {
    // Letters are compared as unsigned, since UTF-8 bytes from 0x80 up could otherwise be negative
    // and turn into blanks.
    void Say(std::string_view text) const {
        std::string line = fmt::format("{} {}", service, text);
        // Some values come from downloads, and must not forge a line.
        std::ranges::replace_if(
            line, [](unsigned char letter) { return letter < ' '; }, ' ');
        write(line);
    }

    template <class Value>
    void Say(std::string text, const EventFields<Value>& fields) const {
        // A field "stage" of int32 3 adds " stage=int:3" to the name; without fields the name
        // stands alone.
        for (const auto& [key, value] : fields) text += fmt::format(" {}={}", key, Spell(value));
        Say(text);
    }

    std::string_view service;
    std::function<void(const std::string&)> write;
};

struct LoggedEngineAnalytics : EngineAnalytics {
    void CustomEvent(const std::string& name, const CustomFields& fields) override {
        out.Say(name, fields);
    }
    void Flush() override { flush(); }

    Channel out;
    std::function<void()> flush;
};

struct LoggedMobileAnalytics : MobileAnalytics {
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        out.Say(name, parameters);
    }

    Channel out;
};

struct LoggedDesignAnalytics : DesignAnalytics {
    void Initialize() override { out.Say("(started)"); }
    void DesignEvent(const std::string& name, const CustomFields& fields) override {
        out.Say(name, fields);
    }

    Channel out;
};

struct LoggedAttribution : Attribution {
    void Initialize(const std::string& /*developerKey*/, ConversionListener& given) override {
        listener = &given;
    }
    // Initialize must have come first, as it sets the listener. The answer is fixed and arrives
    // during this call.
    void Start() override { listener->OnConversionDataSuccess(R"({"source": "organic"})"); }
    void SendEvent(const std::string& name, const Values& values) override {
        out.Say(name, values);
    }
    void Log(const std::string& topic, const std::string& text) override {
        out.Say(fmt::format("({}) {}", topic, text));
    }

    Channel out;
    ConversionListener* listener = nullptr;
};

struct LoggedCrashReporter : CrashReporter {
    void LogException(const std::exception& exception) override {
        out.Say(fmt::format("(exception) {}", exception.what()));
    }
    void Log(const std::string& message) override { out.Say(message); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        // The value is quoted as text, as in `(key) level="3"`.
        out.Say(fmt::format("(key) {}={}", key, Spell(value)));
    }

    Channel out;
};

}  // namespace

void InstallLoggedAnalytics(std::function<void(const std::string&)> write,
                            std::function<void()> flush) {
    auto& engine = EngineAnalytics::Install<LoggedEngineAnalytics>();
    // Channels are filled right after installation, because an event before that would call an
    // empty function. Each gets its own copy of `write`, while `flush` has one user and can be
    // moved.
    engine.out = {"engine", write};
    engine.flush = std::move(flush);
    MobileAnalytics::Install<LoggedMobileAnalytics>().out = {"mobile", write};
    Attribution::Install<LoggedAttribution>().out = {"attribution", write};
    DesignAnalytics::Install<LoggedDesignAnalytics>().out = {"design", write};
    CrashReporter::Install<LoggedCrashReporter>().out = {"crash", write};
}

}  // namespace kerfu
