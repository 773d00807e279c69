/*
 * Turns the copy counts of a live pool into a list of named entries that can be stored as fields.
 * ReadPoolState finds the pool through FindPool and replaces the old list.
 */
#include "core/pool/pool_prewarm_data.h"

#include "core/pool/object_pool.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {

void PoolPrewarmData::Entry::Declare(Fields<Entry>& type) {
    type.Field("name", &Entry::name).Field("instances", &Entry::instances);
}

void PoolPrewarmData::Declare(Fields<PoolPrewarmData>& type) {
    type.Field("poolName", &PoolPrewarmData::poolName).Field("values", &PoolPrewarmData::values);
}

ObjectPool& PoolPrewarmData::FindPool() const {
    SceneObject* object = Scenes::Find(poolName);
    if (!object) throw ResourceError("the scene has no pool \"" + poolName + "\" to warm");
    return *object->Require<ObjectPool>();
}

void PoolPrewarmData::ReadPoolState() {
    const ObjectPool& pool = FindPool();
    values.clear();
    for (int index = 0; index < pool.TemplateCount(); ++index) {
        const int instances = pool.InstanceCount(index);
        // A template with one copy is left out; one that grew to 4 is stored with 4.
        if (instances > 1) values.push_back({pool.TemplateName(index), instances});
    }
}

}  // namespace kerfu
