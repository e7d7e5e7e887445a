/*
 * Opens a scene by tying its stage to it before activity is refreshed.
 */
#include "engine/scene/Scene.h"

Scene::Scene(std::string name, std::unique_ptr<Object> stage) : _name(std::move(name)), _stage(std::move(stage)) {}

void Scene::Open() {
    _stage->_scene = this;
    _stage->RefreshActivity();
}

void Scene::Close() {
    _stage->Destroy();
    Retire();
}
