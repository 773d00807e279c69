/*
 * Calls methods by name on chosen objects, with an argument parsed from text just before the call.
 * A message whose target is missing or inactive reports false; with `forceDeliverWhenPossible` its
 * index then waits in `delayedDeliveries`, which OnUpdate works through each frame until the
 * message goes out. ClickableSceneObject adds a trigger of its own: it sends the whole list when a
 * touch begins over its object.
 */
#include "gameplay/logic/triggered_message.h"

#include <charconv>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

template <class Number>
std::optional<Argument> ParseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "12" parses as an int, while "12 ", "3.5" and an empty
    // text give nothing.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::optional<Argument> ArgumentOf(const TriggeredMessage::Message& message) {
    using enum TriggeredMessage::Message::ParameterType;
    if (message.paramType == Int) return ParseNumber<int>(message.param);
    if (message.paramType == Float) return ParseNumber<float>(message.param);
    // None yields an empty Argument inside a filled optional, so the call still goes out. Only a
    // failed parse leaves the optional itself empty.
    return message.paramType == String ? Argument(message.param) : Argument();
}

}  // namespace

KERFU_COMPONENT(TriggeredMessage);
KERFU_COMPONENT(ClickableSceneObject);

void TriggeredMessage::Message::Declare(Fields<Message>& type) {
    using Self = Message;
    type.Field("targetObject", &Self::targetObject)
        .Field("functionName", &Self::functionName)
        .Field("paramType", &Self::paramType)
        .Field("param", &Self::param);
}

bool TriggeredMessage::Message::SendMessage() const {
    if (!targetObject || !targetObject->IsActiveSelf()) return false;
    if (const auto argument = ArgumentOf(*this)) targetObject->SendMessage(functionName, *argument);
    return true;
}

void TriggeredMessage::Declare(Fields<TriggeredMessage>& type) {
    type.Method("SendMessage", &TriggeredMessage::SendMessage)
        .Method("SendAllMessages", &TriggeredMessage::SendAllMessages)
        .Field("messages", &TriggeredMessage::messages)
        .Field("forceDeliverWhenPossible", &TriggeredMessage::forceDeliverWhenPossible);
}

void TriggeredMessage::SendMessage(int index) {
    // An index outside the list throws here. The queue keeps the index and not the message, so a
    // parameter that changes during the wait is the one delivered.
    if (!messages.at(index).SendMessage() && forceDeliverWhenPossible) {
        delayedDeliveries.push_back(index);
    }
}

void TriggeredMessage::SendAllMessages() {
    for (int index = 0; index < std::ssize(messages); ++index) SendMessage(index);
}

void TriggeredMessage::OnUpdate() {
    // The message behind a delivered one waits for the next frame.
    for (int place = 0; place < std::ssize(delayedDeliveries); ++place) {
        if (messages[delayedDeliveries[place]].SendMessage()) {
            delayedDeliveries.erase(delayedDeliveries.begin() + place);
        }
    }
}

void ClickableSceneObject::OnUpdate() {
    // Waiting messages go first, so one that fails on a click below gets its first retry in the
    // next frame.
    TriggeredMessage::OnUpdate();
    for (const Touch& touch : Input::Touches()) {
        const bool pressed =
            touch.phase == Touch::Phase::Began && touch.source != Touch::Source::Steering;
        if (pressed && IsUnder(touch.position)) SendAllMessages();
    }
}

bool ClickableSceneObject::IsUnder(const Vec2& screenPoint) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 from = camera->ScreenToWorldPoint(Vec3(screenPoint, camera->nearClip));
    const Vec3 ray = camera->ScreenToWorldPoint(Vec3(screenPoint, camera->farClip)) - from;
    // The ray spans the near to the far plane. A hit on any other object means no click, so things
    // in front can cover this one.
    const auto hit = Physics::Raycast(from, ray, glm::length(ray), camera->layers);
    return hit && hit->collider->Object() == Object();
}

}  // namespace kerfu
