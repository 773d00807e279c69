/*
 * Registers two components and holds a lazily made social object. Creating the manager also
 * touches that object, so its empty friends data exists from then on.
 */
#include "missions/desktop_stores/steam_epic_manager.h"

#include "core/global.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(Steam_EpicManager);
KERFU_COMPONENT(EpicWidget);

void Steam_EpicManager::Declare(Fields<Steam_EpicManager>& /*type*/) {}

void Steam_EpicManager::Create() {
    // Needs `Global::instance` when no manager exists yet.
    if (!instance) instance = Global::instance->Object()->Add<Steam_EpicManager>();
}

void Steam_EpicManager::OnCreate() {
    Steam_EpicSocial::instance();
}

Steam_EpicSocial& Steam_EpicSocial::instance() {
    static Steam_EpicSocial social;
    return social;
}

void EpicWidget::Declare(Fields<EpicWidget>& /*type*/) {}

}  // namespace kerfu
