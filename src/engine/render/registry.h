#pragma once

#include <cstdint>
#include <vector>

namespace kerfu {

/// The enabled components of one kind, in no particular order. They join and leave in constant
/// time, since whole sections of track do so at once.
template <class T>
class Registered {
public:
    static const std::vector<T*>& All() { return Members(); }

protected:
    void Join() {
        place = static_cast<uint32_t>(Members().size());
        Members().push_back(static_cast<T*>(this));
    }

    void Leave() {
        std::vector<T*>& members = Members();
        members[place] = members.back();
        static_cast<Registered*>(members[place])->place = place;
        members.pop_back();
    }

private:
    // Never destroyed, as members may still leave while the program's statics end.
    static std::vector<T*>& Members() {
        static auto* members = new std::vector<T*>;
        return *members;
    }

    // Four bytes, so that the members of the class that derives from this may follow it closely.
    uint32_t place = 0;
};

}  // namespace kerfu
