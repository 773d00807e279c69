#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace kerfu {

class BridgeObject;

/// Releases its object on the other side when the last copy goes.
using BridgeHandle = std::shared_ptr<BridgeObject>;
using BridgeValue = std::variant<std::monostate, bool, int, std::string, BridgeHandle>;
using BridgeArguments = std::vector<BridgeValue>;

/// An object or class on the other side of the bridge. An unknown member is an exception.
class BridgeObject {
public:
    /// Answers calls and field reads; a field read has no arguments.
    using Responder = std::function<BridgeValue(std::string_view member, const BridgeArguments&)>;

    explicit BridgeObject(Responder responder) : responder(std::move(responder)) {}

    template <class Result = void>
    Result Call(std::string_view method, const BridgeArguments& arguments = {}) const {
        [[maybe_unused]] BridgeValue result = responder(method, arguments);
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
    }

    template <class Result>
    Result Field(std::string_view name) const {
        return Call<Result>(name);
    }

private:
    Responder responder;
};

/// The way to the Android runtime's own classes.
class AndroidBridge : public Service<AndroidBridge> {
public:
    /// For its static fields and methods.
    virtual BridgeHandle Class(std::string_view name) = 0;
    virtual BridgeHandle Construct(std::string_view className,
                                   const BridgeArguments& arguments) = 0;
    /// An object of the named interface whose calls come back to `responder`.
    virtual BridgeHandle Implement(std::string_view interface,
                                   BridgeObject::Responder responder) = 0;
    /// Null when there is none.
    virtual BridgeHandle CurrentActivity() = 0;
};

}  // namespace kerfu
