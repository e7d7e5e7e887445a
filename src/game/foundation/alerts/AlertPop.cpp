/*
 * Runs a single message box from a queue. The static calls build an AlertQueue and hand it to the
 * one instance, whose Request presents it at once, queues it, or puts it in front and closes the
 * alert that is showing. A tap or a Hide starts the Close routine, which waits for the closing
 * animation, clears the current alert and presents the next one waiting. _currentAlert stays set
 * until that animation ends, so requests made meanwhile join the queue.
 */
#include "game/foundation/alerts/AlertPop.h"

#include "engine/animation/animator/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Unicode.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"

REGISTER_COMPONENT(AlertPop);

namespace {

constexpr int MaxWidth = 1000;
constexpr double LingerSeconds = 1;

std::string TextFor(const std::string& text) {
    return text.starts_with("AP_") ? Utils::Localize(text) : text;
}

} // namespace

void AlertPop::Describe(Schema<AlertPop>& schema) {
    schema.Required("buttonList", &AlertPop::_buttonList);
    schema.Required("buttonTexts", &AlertPop::_buttonTexts);
    schema.Required("textTitle", &AlertPop::_textTitle);
    schema.Required("textMessage", &AlertPop::_textMessage);
    schema.Required("window", &AlertPop::_window);
    schema.Required("animator", &AlertPop::_animator);
    schema.Handler("ButtonTap", &AlertPop::ButtonTap);
}

void AlertPop::OnCreate() {
    _instance = this;
    _animator->GetObject().SetActive(false);
}

void AlertPop::ShowAlert(std::string id, std::string title, std::string message, AlertCallback onClose, bool priority,
                         int width) {
    Show({std::move(id), std::move(title), std::move(message), width, {"AP_Okay"}, {}, std::move(onClose)}, priority);
}

void AlertPop::ShowYesNo(std::string id, std::string title, std::string message, AlertCallback onClose, bool priority,
                         int width) {
    Show({std::move(id), std::move(title), std::move(message), width, {"AP_Yes", "AP_No"}, {}, std::move(onClose)},
         priority);
}

void AlertPop::ShowConfirmCancel(std::string id, std::string title, std::string message, AlertCallback onClose,
                                 bool priority, int width) {
    Show({std::move(id),
          std::move(title),
          std::move(message),
          width,
          {"AP_Confirm", "AP_Cancel"},
          {},
          std::move(onClose)},
         priority);
}

void AlertPop::ShowBlocker(std::string id, std::string title, std::string message, AlertCallback onClose, bool priority,
                           int width) {
    Show({std::move(id), std::move(title), std::move(message), width, {}, {}, std::move(onClose)}, priority);
}

void AlertPop::Show(AlertQueue alert, bool priority) {
    if (_instance) {
        _instance->Request(std::move(alert), priority);
    }
}

void AlertPop::Hide(std::string_view id) {
    if (!_instance) {
        return;
    }
    // Waiting alerts of this id go first, so that the box does not bring up another of them once
    // it has closed.
    std::erase_if(_instance->_alertQueue, [id](const AlertQueue& alert) { return alert.id == id; });
    if (_instance->_currentAlert && _instance->_currentAlert->id == id) {
        _instance->StartClosing();
    }
}

void AlertPop::Hide() {
    if (_instance && _instance->_currentAlert) {
        _instance->StartClosing();
    }
}

void AlertPop::Pause() {
    if (_instance && _instance->_currentAlert) {
        // Must come before Stop, because it reads _closing to tell an open alert, which goes back
        // to the front of the queue, from one that is already on its way out.
        _instance->RequeueUnlessClosing();
        // A routine left running would present the next alert during the pause.
        _instance->_closing.Stop();
        _instance->InternalHide();
    }
}

void AlertPop::Resume() {
    if (_instance) {
        _instance->ProcessQueue();
    }
}

bool AlertPop::IsShowing() {
    // Pause sets _closedAt as well, so the extra second also follows a pause.
    return _instance && (_instance->_currentAlert ||
                         (_instance->_closedAt && Time::Since(*_instance->_closedAt) < Time::ToTicks(LingerSeconds)));
}

void AlertPop::Destroy() {
    if (_instance) {
        _instance->GetObject().Destroy();
    }
}

void AlertPop::AlertShowing(std::string id) {
    if (_instance) {
        OnAlertShowing.Raise(std::move(id));
    }
}

void AlertPop::AlertDismissed(std::string id, int button) {
    if (_instance) {
        OnAlertDismissed.Raise(std::move(id), button);
    }
}

void AlertPop::Request(AlertQueue alert, bool priority) {
    // With two button objects in the template, an alert with three buttons is logged and dropped,
    // and its callback does not run.
    if (alert.buttons.size() > _buttonList.size()) {
        Log::Error("Trying to display more buttons than we've designed!\nAdd more to the alert pop prefab.");
    } else if (!_currentAlert) {
        Present(std::move(alert));
    } else if (priority) {
        // With A showing and B waiting, a priority alert P makes the queue P, A, B: A goes back
        // first, then P is pushed in front of it. Closing A presents P, and A returns after that.
        RequeueUnlessClosing();
        _alertQueue.push_front(std::move(alert));
        StartClosing();
    } else {
        _alertQueue.push_back(std::move(alert));
    }
}

/// An alert that is closing has been answered, or is in the queue already.
void AlertPop::RequeueUnlessClosing() {
    if (_closing.IsDone()) {
        _alertQueue.push_front(*_currentAlert);
    }
}

void AlertPop::Present(AlertQueue alert) {
    _textTitle->SetText(TextFor(alert.title));
    _textMessage->SetText(TextFor(alert.message));
    // A width of 1200 becomes 1000, while the usual 600 stays as it is.
    _window->SetSize({std::min(alert.width, MaxWidth), _window->Size().y});
    // Goes through all button objects, not just those the alert needs, so that buttons left from
    // the previous alert are hidden.
    for (std::size_t slot = 0; slot < _buttonList.size(); ++slot) {
        _buttonList[slot]->SetActive(slot < alert.buttons.size());
        if (slot < alert.buttons.size()) {
            // The case changes after the lookup, because upper-casing first would turn the key
            // "AP_Okay" into "AP_OKAY".
            _buttonTexts.at(slot)->SetText(Unicode::ToUpper(TextFor(alert.buttons[slot])));
        }
    }

    _currentAlert = std::move(alert);
    _animator->GetObject().SetActive(true);
    _animator->SetTrigger("MoveIn");
    Audio::FireEvent("MenuOpen");
    OnAlertShowing.Raise(_currentAlert->id);
}

void AlertPop::ButtonTap(int index) {
    // Taps count only once the box has moved in and while it is not closing, so a double tap
    // answers once.
    if (!_animator->IsInState("AlertPop@In") || _closing.IsRunning()) {
        return;
    }
    if (!_currentAlert) {
        Log::Error("Button got tapped when not showing alert?");
        return;
    }
    // A copy, because the callback may call Pause, which resets _currentAlert while the id is
    // still needed for the event below.
    const AlertQueue alert = *_currentAlert;
    // Closing starts before the callback runs. An alert that the callback shows therefore waits
    // for this one to leave, and even a priority alert does not put this one back in the queue.
    Hide(alert.id);
    alert.onClose(alert.id, index);
    OnAlertDismissed.Raise(alert.id, index);
}

void AlertPop::StartClosing() {
    if (_closing.IsDone()) {
        _closing = StartRoutine(Close());
    }
}

Routine AlertPop::Close() {
    _animator->SetTrigger("MoveOut");
    Audio::FireEvent("MenuClose");
    // The animator's object has to stay active until this state is reached; InternalHide then
    // switches it off.
    co_await Until([this] { return _animator->IsInState("AlertPop@Out"); });

    // The next alert is not closing, even while this routine shows it.
    _closing = {};
    InternalHide();
    ProcessQueue();
}

void AlertPop::InternalHide() {
    _currentAlert.reset();
    _closedAt = Time::NowTicks();
    _animator->GetObject().SetActive(false);
}

void AlertPop::ProcessQueue() {
    if (!_currentAlert && !_alertQueue.empty()) {
        AlertQueue next = std::move(_alertQueue.front());
        _alertQueue.pop_front();
        Present(std::move(next));
    }
}
