/*
 * Gives each Tracked object a slot with a generation counter, which a Handle copies and later
 * compares to learn whether its target is gone. The destructor raises the counter before it
 * releases the slot, so handles to the old occupant don't match the next one.
 */
#include "engine/base/handle.h"

#include <stdexcept>
#include <vector>

namespace kerfu {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

// Never destroyed: static handles and tracked objects may outlive any other static.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

uint32_t* Tracked::generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // Growing the vector may move its storage, so the pointer that handles read through must
        // be fetched again.
        generations = slots.generations.data();
    } else {
        slot = slots.unused.back();
        slots.unused.pop_back();
    }
}

Tracked::~Tracked() {
    InvalidateHandles();
    AllSlots().unused.push_back(slot);
}

void Tracked::InvalidateHandles() {
    ++generations[slot];
}

void Tracked::ThrowEmptyHandle() {
    throw std::logic_error("used an empty handle");
}

}  // namespace kerfu
