#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace kerfu {

// The back ends that hear what the player does. Each takes parameters in a form of its own; an
// empty list is an event without any.

template <class Value>
using EventFields = std::vector<std::pair<std::string, Value>>;

using CustomFields = EventFields<std::variant<std::string, int32_t, float, bool>>;

class EngineAnalytics : public Service<EngineAnalytics> {
public:
    virtual void CustomEvent(const std::string& name, const CustomFields& fields) = 0;
    /// Sends what is queued now.
    virtual void Flush() = 0;
};

/// Takes no "-" in names.
class MobileAnalytics : public Service<MobileAnalytics> {
public:
    using Parameters = EventFields<std::variant<std::string, int64_t, double>>;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

class DesignAnalytics : public Service<DesignAnalytics> {
public:
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name, const CustomFields& fields) = 0;
};

/// Hears where an installation, or one launch, came from.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

class Attribution : public Service<Attribution> {
public:
    using Values = EventFields<std::string>;

    /// The listener lives as long as the game.
    virtual void Initialize(const std::string& developerKey, ConversionListener& listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    virtual void Log(const std::string& topic, const std::string& text) = 0;
};

class CrashReporter : public Service<CrashReporter> {
public:
    virtual void LogException(const std::exception& exception) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace kerfu
