#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// A list of calls by name, made on request.
class TriggeredMessage : public Component {
public:
    struct Message {
        enum class ParameterType { None, Int, Float, String };

        static void Declare(Fields<Message>& type);

        /// False while the target is switched off. A number that doesn't parse sends nothing, but
        /// counts as delivered.
        bool SendMessage() const;

        Handle<SceneObject> targetObject;
        std::string functionName;
        ParameterType paramType = ParameterType::None;
        std::string param;
    };

    static void Declare(Fields<TriggeredMessage>& type);

    void OnUpdate() override;

    void SendMessage(int index);
    void SendAllMessages();
    void SetMessageParam(int index, std::string param) {
        messages.at(index).param = std::move(param);
    }

    std::vector<Message> messages;
    /// A message whose target is switched off waits for it.
    bool forceDeliverWhenPossible = false;

private:
    std::vector<int> delayedDeliveries;
};

/// Sends all its messages when its collider is clicked or tapped.
class ClickableSceneObject : public TriggeredMessage {
public:
    void OnUpdate() override;

private:
    bool IsUnder(const Vec2& screenPoint) const;
};

}  // namespace kerfu
