#include "game/renovation/house/HomeScreen.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/renovation/house/DragHome.h"

REGISTER_COMPONENT(HomeScreen);

void HomeScreen::Describe(Schema<HomeScreen>& schema) {
    schema.Field("houseHolder", &HomeScreen::_houseHolder);
    schema.Handler("BackButtonPressed", &HomeScreen::BackButtonPressed);
    schema.Handler("TestComplete", &HomeScreen::TestComplete);
}

void HomeScreen::OnEnable() {
    _instance = this;
}

void HomeScreen::OnDisable() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void HomeScreen::CancelHomeImprovementRoutine() {
    if (!_inProgress || !_progressRoutine.IsRunning()) {
        return;
    }
    _progressRoutine.Stop();
    _inProgress = false;
    if (const Ref<DragHome> view = DragHome::Instance()) {
        view->RestoreState();
    }
}

void HomeScreen::ShiftFocusTo(const Object& target) {
    if (const Ref<DragHome> view = DragHome::Instance()) {
        view->FocusOn(target);
    }
}

void HomeScreen::TestComplete() {
    OnRenovationComplete.Raise(nullptr);
}

void HomeScreen::SendUpdateMailboxEvent() {
    OnUpdateMailboxEvent.Raise();
}

void HomeScreen::BackButtonPressed() {
    GameState::GameStateManager::Instance()->OnBackPressed();
}
