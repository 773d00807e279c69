#pragma once

#include <map>
#include <string>
#include <vector>
#include "engine/assets/resources.h"

namespace kerfu {

/// Records in index order, each with an `index` and a unique `ID`.
template <class Record>
class Catalogue {
public:
    /// -1 for an unknown identifier.
    int GetIndexFromID(std::string_view id) const {
        const auto found = indexLookup.find(id);
        return found == indexLookup.end() ? -1 : found->second;
    }
    const std::string& GetIDFromIndex(int index) const { return data.at(index).ID; }

    std::vector<Record> data;

protected:
    void LoadRecords() {
        for (const std::string& path : recordPaths) {
            Record& record = data.emplace_back(*Resources::Require<Record>(path));
            indexLookup[record.ID] = record.index = static_cast<int>(data.size()) - 1;
        }
    }

    std::vector<std::string> recordPaths;

private:
    std::map<std::string, int, std::less<>> indexLookup;
};

}  // namespace kerfu
