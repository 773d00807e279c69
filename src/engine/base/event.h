#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kerfu {

/// Keeps one listener subscribed to an `Event` for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> subscribed) : subscribed(std::move(subscribed)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        subscribed = std::move(other.subscribed);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (subscribed) *subscribed = false;
        subscribed = nullptr;
    }

    /// Leaves the listener subscribed for the life of the event. For listeners without an owner.
    void Detach() { subscribed = nullptr; }

    explicit operator bool() const { return subscribed && *subscribed; }

private:
    std::shared_ptr<bool> subscribed;
};

/// Calls its listeners in the order they subscribed. While it is raised, listeners may subscribe
/// (they are called from the next raise on), unsubscribe, and even destroy the event.
///
/// Components subscribe through `Component::Listen` and `Component::ListenWhileEnabled`.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Subscribe(Callback callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->subscribed; });
        auto listener = std::make_shared<Listener>(Listener{std::move(callback)});
        listeners.push_back(listener);
        return Subscription({listener, &listener->subscribed});
    }

    void Raise(Args... args) const {
        for (const auto snapshot = listeners; const auto& listener : snapshot) {
            if (listener->subscribed) listener->callback(args...);
        }
    }

    bool HasListeners() const {
        for (const auto& listener : listeners) {
            if (listener->subscribed) return true;
        }
        return false;
    }

    void Clear() {
        for (const auto& listener : listeners) listener->subscribed = false;
        listeners.clear();
    }

private:
    struct Listener {
        Callback callback;
        bool subscribed = true;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace kerfu
