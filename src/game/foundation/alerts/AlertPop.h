#pragma once

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <deque>

class Animator;
class Label;

/// Told the alert's id and the index of the button that was tapped.
using AlertCallback = Callback<std::string, int>;

/// One alert, showing or waiting. A text that begins with "AP_" is a localization key.
struct AlertQueue {
    std::string id;
    std::string title;
    std::string message;
    int width = 0;
    std::vector<std::string> buttons;
    /// Carried for the caller; the buttons' look comes from the template.
    std::vector<Color> buttonsColor;
    AlertCallback onClose;
};

/// The game's one modal message box. Alerts show one at a time in order of arrival, except that a priority alert
/// interrupts the one that is showing, which then comes back. Without the component, the static calls do nothing.
class AlertPop final : public Component {
public:
    static constexpr int UsualWidth = 600;

    static void Describe(Schema<AlertPop>& schema);

    /// With the button "AP_Okay".
    static void ShowAlert(std::string id, std::string title, std::string message, AlertCallback onClose = {},
                          bool priority = false, int width = UsualWidth);
    /// Yes, or Confirm, is button 0.
    static void ShowYesNo(std::string id, std::string title, std::string message, AlertCallback onClose = {},
                          bool priority = false, int width = UsualWidth);
    static void ShowConfirmCancel(std::string id, std::string title, std::string message, AlertCallback onClose = {},
                                  bool priority = false, int width = UsualWidth);
    /// Without a button: it stays until it is hidden by its id.
    static void ShowBlocker(std::string id, std::string title, std::string message, AlertCallback onClose = {},
                            bool priority = false, int width = UsualWidth);
    static void Show(AlertQueue alert, bool priority = false);

    /// Closes the alert of this id and drops those that are waiting. Their callbacks do not run.
    static void Hide(std::string_view id);
    static void Hide();
    /// Takes the showing alert off the screen at once, until `Resume`.
    static void Pause();
    static void Resume();

    /// Also for a second after an alert has closed.
    static bool IsShowing();
    static bool Exists() { return bool(_instance); }
    static void Destroy();

    /// Raise the events below on behalf of another pop-up.
    static void AlertShowing(std::string id);
    static void AlertDismissed(std::string id, int button);

    static inline Event<std::string> OnAlertShowing;
    /// Raised when a button is tapped, after the alert's own callback.
    static inline Event<std::string, int> OnAlertDismissed;

    void OnCreate() override;

private:
    void Request(AlertQueue alert, bool priority);
    void RequeueUnlessClosing();
    void Present(AlertQueue alert);
    void ButtonTap(int index);
    void StartClosing();
    Routine Close();
    void InternalHide();
    void ProcessQueue();

    static inline Ref<AlertPop> _instance;

    std::vector<Ref<Object>> _buttonList;
    std::vector<Ref<Label>> _buttonTexts;
    Ref<Label> _textTitle;
    Ref<Label> _textMessage;
    Ref<Object> _window;
    Ref<Animator> _animator;

    std::deque<AlertQueue> _alertQueue;
    std::optional<AlertQueue> _currentAlert;
    RoutineHandle _closing;
    std::optional<Time::Ticks> _closedAt;
};
