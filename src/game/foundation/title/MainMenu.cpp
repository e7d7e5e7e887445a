#include "game/foundation/title/MainMenu.h"

#include "engine/scene/Schema.h"
#include "game/foundation/plugins/PluginManager.h"

REGISTER_COMPONENT(MainMenu);

void MainMenu::OnStart() {
    PluginManager::CreatePlugins();
}
