/*
 * Loads the gliders once, on first use, and turns their comma-separated order into indices.
 */
#include "core/data/glider_data_set.h"

#include "core/global.h"
#include "core/util/marlok_string.h"
#include "engine/scene/fields.h"

namespace kerfu {

void GliderDataSet::Declare(Fields<GliderDataSet>& type) {
    type.Field("data", &GliderDataSet::data).Field("orderList", &GliderDataSet::orderList);
}

const GliderDataSet& GliderDataSet::Instance() {
    static const auto SET = [] {
        auto set = Resources::Require<GliderDataSet>(Global::ResourceRoot() + "/Gliders/GliderSet");
        set->NumberRecords();
        // With b at index 1 and a at 0, the order "b,a" gives {1, 0}; an identifier that isn't
        // found keeps its place as -1.
        for (const std::string& id : MarlokString::Split(MarlokString::Trim(set->orderList), ',')) {
            set->gliderSet.push_back(set->GetIndexFromID(id));
        }
        return set;
    }();
    return *SET;
}

}  // namespace kerfu
