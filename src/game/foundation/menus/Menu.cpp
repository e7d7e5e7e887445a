/*
 * Carries a menu through creation, its two animations and closing, while the manager keeps the
 * stack. MoveIn and MoveOut only set a trigger and the state; handlers that scene data can name
 * then report the end of each animation. The menu leaves the stack only through CloseMenu, not
 * when it begins to move out.
 */
#include "game/foundation/menus/Menu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Schema.h"
#include "game/foundation/menus/MenuManager.h"

void MenuBase::Describe(Schema<MenuBase>& schema) {
    schema.Field("animator", &MenuBase::_animator);
    schema.Field("useAudioFilter", &MenuBase::_useAudioFilter);
    schema.Handler("OnBackPressed", &MenuBase::OnBackPressed);
    schema.Handler("OnMenuIn", &MenuBase::OnMenuIn);
    schema.Handler("AnimMoveOutHandler", &MenuBase::AnimMoveOutHandler);
}

MenuBase& MenuBase::Create(std::string_view name) {
    MenuManager& manager = *MenuManager::Instance();
    MenuBase& menu = *manager.CreateInstance(name);
    // On the stack before its move in starts, so it already receives the back key while it is
    // animating.
    manager.OpenMenu(menu);
    return menu;
}

void MenuBase::CloseInstance(Ref<MenuBase> instance, std::string_view name) {
    if (instance) {
        MenuManager::Instance()->CloseMenu(*instance);
    } else {
        Log::Error("Trying to close menu {} but Instance is null", name);
    }
}

void MenuBase::AnimMoveOutHandler() {
    MenuManager::Instance()->CloseMenu(*this);
}

Animator& MenuBase::GetAnimator() const {
    return _animator ? *_animator : *GetComponent<Animator>();
}

void MenuBase::MoveIn() {
    GetAnimator().SetTrigger("MoveIn");
    _state = MenuState::MoveIn;
    Audio::FireEvent("MenuOpen");
}

void MenuBase::MoveOut() {
    Audio::FireEvent("MenuClose");
    _state = MenuState::MoveOut;
    GetAnimator().SetTrigger("MoveOut");
}

bool MenuBase::RunQueuedRequest() {
    if (_requestQueue.empty()) {
        return false;
    }
    Log::Info("Doing Queued Menu");
    // Taken off the queue before it runs, so that a request which opens this menu again adds a new
    // one behind it and is not itself repeated.
    const Request request = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    request();
    return true;
}
