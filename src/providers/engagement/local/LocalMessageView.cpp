/*
 * Shows an engagement message page by page and turns pointer and back key into its actions. `Show`
 * takes a copy of the message, claims the keys and opens the first page; after that, each update
 * leads to `Tap` or `Back`. Both send the action first and close last, and `Close` tells the
 * service through `_onClosed`.
 */
#include "providers/engagement/local/LocalMessageView.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"

REGISTER_COMPONENT(LocalMessageView);

void LocalMessageView::Describe(Schema<LocalMessageView>& schema) {
    schema.Required("window", &LocalMessageView::_window);
    schema.Required("title", &LocalMessageView::_title);
    schema.Required("body", &LocalMessageView::_body);
    schema.Required("buttons", &LocalMessageView::_buttons);
    schema.Required("buttonTexts", &LocalMessageView::_buttonTexts);
}

void LocalMessageView::Show(const EngagementMessage& message, std::string language,
                            Callback<const std::string&> onAction, Callback<> onClosed) {
    _message = message;
    _language = std::move(language);
    _onAction = std::move(onAction);
    _onClosed = std::move(onClosed);
    // A press begun on an earlier message must not count as a tap on this one.
    _pressed.reset();
    _window->SetActive(true);
    // In front of the game, the back key is the message's alone, as it would be in a window of the service's own.
    Input::ClaimKeys(*this);
    ShowPage(0);
}

bool LocalMessageView::IsShowing() const {
    return _window->IsActive();
}

void LocalMessageView::ShowPage(int page) {
    _page = page;
    // Throws for a page that does not exist, so callers must pass a valid index, and a message
    // needs at least one page.
    const EngagementPage& shown = _message.pages.at(page);
    _title->SetText(TextIn(shown.title, _language));
    _body->SetText(TextIn(shown.body, _language));
    // With three buttons in the view and two on the page, the third is hidden. `_buttonTexts` runs
    // parallel to `_buttons` and needs a label at each index used.
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        const bool used = index < shown.buttons.size();
        _buttons[index]->SetActive(used);
        if (used) {
            _buttonTexts[index]->SetText(TextIn(shown.buttons[index].text, _language));
        }
    }
}

void LocalMessageView::Tap(int button) {
    if (!IsShowing() || button < 0 || button >= static_cast<int>(_message.pages[_page].buttons.size())) {
        return;
    }
    // A copy, which stays whole even if the action's handler changes `_message`.
    const EngagementButton tapped = _message.pages[_page].buttons[button];
    if (!tapped.action.empty()) {
        _onAction(tapped.action);
    }
    // Pages count from 0: in a message of three, 0 to 2 turn the page, while 3, -1 or no page
    // closes it.
    const bool turnsPage = tapped.page && *tapped.page >= 0 && *tapped.page < static_cast<int>(_message.pages.size());
    if (turnsPage) {
        ShowPage(*tapped.page);
    } else {
        Close();
    }
}

// Closes the whole message from whichever page is open; it does not turn back a page.
void LocalMessageView::Back() {
    if (!IsShowing()) {
        return;
    }
    if (!_message.backAction.empty()) {
        _onAction(_message.backAction);
    }
    Close();
}

void LocalMessageView::Close() {
    // The window is hidden and the keys are released before the callback runs, so whoever it tells
    // already finds the view closed.
    _window->SetActive(false);
    Input::ReleaseKeys(*this);
    _onClosed();
}

std::optional<Rect> LocalMessageView::ButtonRect(int button) const {
    // A button that the present page does not use is inactive and has no rectangle, so the pointer
    // cannot hit it.
    if (!IsShowing() || button < 0 || button >= static_cast<int>(_buttons.size()) ||
        !_buttons[button]->IsActiveInTree()) {
        return std::nullopt;
    }
    const Ref<Canvas> canvas = Canvas::RootOf(*_buttons[button]);
    const Rect world = _buttons[button]->WorldRect();
    return Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)};
}

void LocalMessageView::OnUpdate() {
    if (!IsShowing()) {
        return;
    }
    if (Input::WasKeyPressedFor(*this, Key::Escape)) {
        Back();
        // The message is closed by now, so the pointer is not handled in this frame.
        return;
    }
    HandlePointer();
}

void LocalMessageView::HandlePointer() {
    const auto buttonUnderPointer = [this]() -> std::optional<int> {
        for (int index = 0; index < static_cast<int>(_buttons.size()); ++index) {
            const std::optional<Rect> rect = ButtonRect(index);
            if (rect && rect->Contains(Input::PointerPosition())) {
                return index;
            }
        }
        return std::nullopt;
    };
    // A tap needs press and release on the same button: pressed on 0 and released on 1 does
    // nothing. A press beside the buttons stores none, so its release is ignored.
    if (Input::WasPointerPressed()) {
        _pressed = buttonUnderPointer();
    } else if (_pressed && !Input::IsPointerHeld()) {
        const std::optional<int> released = buttonUnderPointer();
        // Cleared before `Tap`, which may turn the page or close the message, so that one press
        // gives at most one tap.
        const std::optional<int> pressed = std::exchange(_pressed, std::nullopt);
        if (released == pressed) {
            Tap(*pressed);
        }
    }
}
