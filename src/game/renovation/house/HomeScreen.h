#pragma once

#include "engine/scene/Component.h"

namespace PlayerData {
struct CrateData;
}

/// The house view's hub. While a renovation is in progress the view and its characters keep still.
class HomeScreen final : public Component {
public:
    static void Describe(Schema<HomeScreen>& schema);

    static Ref<HomeScreen> Instance() { return _instance; }

    /// Nothing, when no renovation routine is running.
    void CancelHomeImprovementRoutine();
    void ShiftFocusTo(const Object& target);
    /// Raises `OnRenovationComplete` with no crate.
    void TestComplete();
    void SendUpdateMailboxEvent();
    /// The back button does what the back key does.
    void BackButtonPressed();

    bool InProgress() const { return _inProgress; }
    void SetInProgress(bool inProgress) { _inProgress = inProgress; }
    Ref<Object> HouseHolder() const { return _houseHolder; }

    Event<const PlayerData::CrateData*> OnRenovationComplete;
    Event<> OnUpdateMailboxEvent;

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<HomeScreen> _instance;

    Ref<Object> _houseHolder;
    bool _inProgress = false;
    RoutineHandle _progressRoutine;
};
