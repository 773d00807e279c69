/*
 * Keeps copies of templates for reuse instead of creating and destroying them each time. Init
 * builds a stock for each template and a lookup by name; GetObject takes an idle copy or makes
 * one, and ReleaseObject parks it again under the pool. The objects, names and stocks lists share
 * one index. Callers must leave a copy's name alone, since ReleaseObject uses it to find the
 * stock.
 */
#include "core/pool/object_pool.h"

#include "engine/scene/fields.h"
#include "engine/scene/templates.h"

namespace kerfu {

KERFU_COMPONENT(ObjectPool);

void ObjectPool::Declare(Fields<ObjectPool>& type) {
    type.Order(-900).Field("objects", &ObjectPool::objects);
}

void ObjectPool::OnCreate() {
    // Stocks exist already if Init was called with templates before this, and that set-up is kept.
    if (stocks.empty()) Init(std::vector<SceneObject*>(objects.begin(), objects.end()), false);
}

void ObjectPool::Init(const std::vector<SceneObject*>& objectArray, bool prewarm) {
    objects.assign(objectArray.begin(), objectArray.end());
    // Comes before the loop because TemplateCount is the size of stocks.
    stocks.assign(objects.size(), {});
    indexLookup.clear();
    names.clear();
    reload = nullptr;
    for (int index = 0; index < TemplateCount(); ++index) {
        const std::string& name = names.emplace_back(objects[index]->Name());
        if (!indexLookup.emplace(name, index).second) {
            throw ResourceError("a pool has two templates called \"" + name + "\"");
        }
    }
    // Taking and releasing leaves the checkout count at 0 and one copy idle. It needs the finished
    // name lookup.
    for (int index = 0; prewarm && index < TemplateCount(); ++index)
        ReleaseObject(GetObject(index));
}

void ObjectPool::Init(const std::vector<std::vector<SceneObject*>>& objectArrays, bool prewarm) {
    std::vector<SceneObject*> joined;
    for (const auto& array : objectArrays) joined.insert(joined.end(), array.begin(), array.end());
    Init(joined, prewarm);
}

SceneObject* ObjectPool::GetObject(int index) {
    // A bad index throws here, which also covers the unchecked accesses to objects and names
    // below.
    Stock& stock = stocks.at(index);
    ++stock.checkoutCount;
    while (!stock.idle.empty()) {
        SceneObject* object = stock.idle.back();
        stock.idle.pop_back();
        // An idle copy destroyed elsewhere leaves an empty handle; it is dropped and the next one
        // tried.
        if (!object) continue;
        object->SetParent(nullptr, Keep::LocalPose);
        return object;
    }
    // Reached only when no idle copy was left. A reloaded template stays in objects, so later
    // copies need no second reload.
    if (!objects[index]) {
        if (!reload) throw std::logic_error("the template \"" + names[index] + "\" has gone");
        objects[index] = reload(names[index]);
        if (!objects[index]) throw ResourceError("the template \"" + names[index] + "\" is gone");
    }
    // Named before it wakes, and woken once so that its own set-up has run before its first use.
    SceneObject* object = InstantiateInactive(objects[index]);
    object->SetName(names[index]);
    object->SetActive(true);
    object->SetActive(false);
    return object;
}

SceneObject* ObjectPool::GetObject(std::string_view name) {
    const int index = GetObjectIndex(name);
    return index < 0 ? nullptr : GetObject(index);
}

void ObjectPool::ReleaseObject(SceneObject* object) {
    const int index = GetObjectIndex(object->Name());
    if (index < 0) throw std::logic_error("\"" + object->Name() + "\" is not from this pool");
    object->SetActive(false);
    object->SetParent(Object(), Keep::LocalPose);
    stocks[index].idle.emplace_back(object);
    --stocks[index].checkoutCount;
}

void ObjectPool::LetGoOfTemplates(std::function<SceneObject*(const std::string& name)> reloader) {
    reload = std::move(reloader);
    for (int index = 0; index < TemplateCount(); ++index) {
        // A template without an idle copy stays, since the next GetObject would need it at once.
        if (!objects[index] || stocks[index].idle.empty()) continue;
        Templates::Forget(objects[index]);
        objects[index] = nullptr;
    }
}

int ObjectPool::GetObjectIndex(std::string_view name) const {
    const auto found = indexLookup.find(name);
    return found == indexLookup.end() ? -1 : found->second;
}

SceneObject* ObjectPool::GetPrefab(std::string_view name) const {
    const int index = GetObjectIndex(name);
    return index < 0 ? nullptr : GetPrefab(index);
}

bool ObjectPool::HasCheckouts() const {
    return std::ranges::any_of(stocks, [](const Stock& stock) { return stock.checkoutCount != 0; });
}

int ObjectPool::InstanceCount(int index) const {
    // Three idle and two handed out give 5.
    return static_cast<int>(stocks.at(index).idle.size()) + stocks.at(index).checkoutCount;
}

int ObjectPool::CopyCount() const {
    int copies = 0;
    for (int index = 0; index < TemplateCount(); ++index) copies += InstanceCount(index);
    return copies;
}

}  // namespace kerfu
