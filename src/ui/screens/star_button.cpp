/*
 * Stores the chosen rating and colours the stars up to it, while OnUpdate shows or hides the
 * submit object to match.
 */
#include "ui/screens/star_button.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr Color LIT_STAR{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

KERFU_COMPONENT(StarButton);

void StarButton::Declare(Fields<StarButton>& type) {
    type.Field("stars", &StarButton::stars)
        .Field("submit", &StarButton::submit)
        .Method("selected", &StarButton::Selected);
}

void StarButton::Selected(int value) {
    // Static, so the value is shared by the instances and outlasts them.
    rating = value;
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A value of 3 lights indexes 0 to 2.
        stars[i]->SetColor(i < value ? LIT_STAR : Color::White());
    }
}

void StarButton::OnUpdate() {
    if (submit) submit->SetActive(rating != 0);
}

}  // namespace kerfu
