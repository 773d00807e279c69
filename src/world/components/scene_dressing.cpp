// Small components that only templates use.

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kerfu {
namespace {

/// Shows a few of its objects, picked anew and without the seed each time it is enabled.
class RandomObjectOnEnable : public Component {
public:
    static void Declare(Fields<RandomObjectOnEnable>& type) {
        type.Field("objects", &RandomObjectOnEnable::objects)
            .Field("amountToShow", &RandomObjectOnEnable::amountToShow);
    }

    void OnEnable() override {
        for (const auto& object : objects) object->SetActive(false);
        for (int i = 0; i < amountToShow && !objects.empty(); ++i) {
            objects[Random::Range(0, static_cast<int>(objects.size()))]->SetActive(true);
        }
    }

private:
    std::vector<Handle<SceneObject>> objects;
    int amountToShow = 1;
};

/// Sends a message when something with the right tag enters its trigger.
class MessageTrigger : public Component, public TriggerListener {
public:
    static void Declare(Fields<MessageTrigger>& type) {
        type.Field("triggeredByTag", &MessageTrigger::triggeredByTag)
            .Field("defaultRecieverName", &MessageTrigger::defaultRecieverName)
            .Field("message", &MessageTrigger::message)
            .Field("messageOther", &MessageTrigger::messageOther)
            .Field("targets", &MessageTrigger::targets);
    }

    void OnStart() override {
        if (!defaultRecieverName.empty()) defaultReceiver = Scenes::Find(defaultRecieverName);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.Object()->Tag() != triggeredByTag) return;
        if (messageOther) other.Object()->SendMessage(message);
        for (SceneObject* target : targets) {
            if (target) target->SendMessage(message);
        }
        if (defaultReceiver) defaultReceiver->SendMessage(message);
    }

private:
    std::string triggeredByTag = "Player";
    std::string defaultRecieverName;
    std::string message;
    bool messageOther = false;
    std::vector<Handle<SceneObject>> targets;
    Handle<SceneObject> defaultReceiver;
};

/// Marks an object; it does nothing.
class Screenshot : public Component {};

KERFU_COMPONENT(RandomObjectOnEnable);
KERFU_COMPONENT(MessageTrigger);
KERFU_COMPONENT(Screenshot);

}  // namespace
}  // namespace kerfu
