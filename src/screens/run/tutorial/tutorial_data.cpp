/*
 * Binds the lesson's timed notes and the name of its recording to named asset fields, and loads
 * that asset on demand.
 */
#include "screens/run/tutorial/tutorial_data.h"

#include "core/global.h"
#include "engine/assets/resources.h"
#include "engine/scene/fields.h"

namespace kerfu {

void TutorialData::TutorialDataItem::Declare(Fields<TutorialDataItem>& type) {
    type.Field("activationTime", &TutorialDataItem::activationTime)
        .Field("deactivationTime", &TutorialDataItem::deactivationTime)
        .Field("gameobject", &TutorialDataItem::gameobject)
        .Field("slowTimeDuration", &TutorialDataItem::slowTimeDuration)
        .Field("soundToPlay", &TutorialDataItem::soundToPlay);
}

void TutorialData::Declare(Fields<TutorialData>& type) {
    type.Field("items", &TutorialData::items)
        .Field("replayFilename", &TutorialData::replayFilename);
}

const TutorialData& TutorialData::Instance() {
    // The asset is loaded on the first call and kept for the rest of the program, so callers can
    // hold the reference, and a later change of resource root has no effect.
    static const auto DATA =
        Resources::Require<TutorialData>(Global::ResourceRoot() + "/Tutorial/TutorialData");
    return *DATA;
}

}  // namespace kerfu
