#pragma once

#include <map>
#include <string>
#include <vector>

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
    void NumberRecords() {
        for (int index = 0; Record & record : data) indexLookup[record.ID] = record.index = index++;
    }

private:
    std::map<std::string, int, std::less<>> indexLookup;
};

}  // namespace kerfu
