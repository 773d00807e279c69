#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace kerfu {

/// Keeps one listener subscribed to an `Event` for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<std::atomic<bool>> subscribed)
        : subscribed(std::move(subscribed)) {}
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
    std::shared_ptr<std::atomic<bool>> subscribed;
};

/// Calls its listeners in the order they subscribed. While it is raised, listeners may subscribe
/// (they are called from the next raise on), unsubscribe, and even destroy the event.
///
/// Subscribing and unsubscribing are safe from any thread: the list of listeners is replaced
/// whole, so a raise goes through the list as it was when it began.
///
/// Components subscribe through `Component::Listen` and `Component::ListenWhileEnabled`.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    /// A copy starts with the same listeners and goes on with a list of its own.
    Event(const Event& other) : listeners(other.listeners.load()) {}
    Event& operator=(const Event& other) {
        listeners.store(other.listeners.load());
        return *this;
    }
    ~Event() = default;

    Subscription Subscribe(Callback callback) {
        auto listener = std::make_shared<Listener>(std::move(callback));
        std::shared_ptr<const List> current = listeners.load();
        std::shared_ptr<const List> next;
        do {
            auto list = std::make_shared<List>();
            if (current) {
                std::ranges::copy_if(*current, std::back_inserter(*list),
                                     [](const auto& kept) { return kept->subscribed.load(); });
            }
            list->push_back(listener);
            next = std::move(list);
        } while (!listeners.compare_exchange_weak(current, next));
        return Subscription({listener, &listener->subscribed});
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners.load();
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener->subscribed) listener->callback(args...);
        }
    }

    bool HasListeners() const {
        const std::shared_ptr<const List> snapshot = listeners.load();
        return snapshot && std::ranges::any_of(*snapshot, [](const auto& listener) {
                   return listener->subscribed.load();
               });
    }

    void Clear() {
        const std::shared_ptr<const List> old = listeners.exchange(nullptr);
        if (!old) return;
        for (const auto& listener : *old) listener->subscribed = false;
    }

private:
    struct Listener {
        explicit Listener(Callback callback) : callback(std::move(callback)) {}
        Callback callback;
        std::atomic<bool> subscribed = true;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::atomic<std::shared_ptr<const List>> listeners;
};

}  // namespace kerfu
