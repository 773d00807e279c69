#include "core/data/glider_data_set.h"

#include "core/global.h"
#include "core/util/marlok_string.h"
#include "engine/scene/fields.h"

namespace kerfu {

void GliderDataSet::Declare(Fields<GliderDataSet>& type) {
    type.Field("data", &GliderDataSet::recordPaths).Field("orderList", &GliderDataSet::orderList);
}

const GliderDataSet& GliderDataSet::Instance() {
    static const auto SET = [] {
        auto set = Resources::Require<GliderDataSet>(Global::ResourceRoot() + "/Gliders/GliderSet");
        set->LoadRecords();
        const auto order = Resources::ReadText(set->orderList + ".txt");
        if (!order) throw ResourceError("the gliders' order, " + set->orderList + ", is missing");
        for (const std::string& id : MarlokString::Split(MarlokString::Trim(*order), ',')) {
            set->gliderSet.push_back(set->GetIndexFromID(id));
        }
        return set;
    }();
    return *SET;
}

}  // namespace kerfu
