#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kerfu {

/// Base of everything that a `Handle` can point at. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    /// Empties all handles now, before the destructors of derived classes run.
    void InvalidateHandles();

private:
    template <class>
    friend class Handle;

    [[noreturn]] static void ThrowEmptyHandle();

    /// One counter per slot, raised when the slot's occupant goes.
    static uint32_t* generations;

    uint32_t slot;
};

/// A pointer that reads as null once its target is gone. Hold one wherever a pointer outlives the
/// call; pass and return plain pointers. `T` may be only declared where the handle is stored.
///
/// Dereferencing an empty handle throws. The engine logs that and abandons only the current hook.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
    Handle(Pointer target) : pointer(target) {
        if (!pointer) return;
        slot = static_cast<const Tracked*>(pointer)->slot;
        generation = Tracked::generations[slot];
    }

    T* Get() const {
        return pointer && Tracked::generations[slot] == generation ? pointer : nullptr;
    }
    operator T*() const { return Get(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmptyHandle();
        return target;
    }

private:
    T* pointer = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto Guarded(const Tracked* owner, Callback callback) {
    return [ alive = Handle<const Tracked>(owner), callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::invocable<Callback&, Args...> {
        if (alive) callback(std::forward<Args>(args)...);
    };
}

}  // namespace kerfu
