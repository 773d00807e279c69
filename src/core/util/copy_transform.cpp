/*
 * Copies a target's position and rotation onto its own object in the late update. While there is
 * no target, that update is spent on a search by name, and a target found there is followed from
 * the next one on.
 */
#include "core/util/copy_transform.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {

KERFU_COMPONENT(CopyTransform);

void CopyTransform::Declare(Fields<CopyTransform>& type) {
    type.Order(100)  // After whatever moves its target in the late phase.
        .Field("target", &CopyTransform::target)
        .Field("targetName", &CopyTransform::targetName)
        .Field("offset", &CopyTransform::offset)
        .Field("copyPosition", &CopyTransform::copyPosition)
        .Field("copyRotation", &CopyTransform::copyRotation);
}

void CopyTransform::OnLateUpdate() {
    if (!target) return FindTarget();
    // The offset is added as it is; the target's rotation does not turn it.
    if (copyPosition) Object()->SetPosition(target->Position() + offset);
    if (copyRotation) Object()->SetRotation(target->Rotation());
}

void CopyTransform::FindTarget() {
    if (!target && !targetName.empty()) target = Scenes::Find(targetName);
}

}  // namespace kerfu
