#pragma once

#include "core/data/catalogue.h"
#include "core/data/glider_data.h"

namespace kerfu {

/// Every glider. Saves refer to gliders by index, so new ones go at the end.
class GliderDataSet : public Catalogue<GliderData> {
public:
    static void Declare(Fields<GliderDataSet>& type);
    static const GliderDataSet& Instance();

    const GliderData& GetGlider(int index) const { return data.at(index); }
    const GliderData& GetGlider(std::string_view id) const { return data.at(GetIndexFromID(id)); }

    /// The shop's order, as identifiers between commas.
    std::string orderList;
    /// The same as indices, with -1 for an identifier that is not in the set.
    std::vector<int> gliderSet;
};

}  // namespace kerfu
