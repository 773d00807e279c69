#pragma once

#include <string>
#include <vector>

namespace kerfu {

class ObjectPool;

template <class T>
class Fields;

/// How many copies of each template a pool makes before the run scene's first frame.
struct PoolPrewarmData {
    struct Entry {
        static void Declare(Fields<Entry>& type);

        std::string name;
        int instances = 0;
    };

    static void Declare(Fields<PoolPrewarmData>& type);

    /// The pool on the scene object called `poolName`, which must exist.
    ObjectPool& FindPool() const;

    /// An authoring aid: takes the numbers that the pool has grown to.
    void ReadPoolState();

    std::string poolName;
    std::vector<Entry> values;
};

}  // namespace kerfu
