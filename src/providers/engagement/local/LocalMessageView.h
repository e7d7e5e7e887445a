#pragma once

#include "engine/scene/Component.h"
#include "providers/engagement/EngagementMessages.h"

class Label;

/// Draws the engagement service's messages over the game, one page at a time, and takes taps and the back key by
/// itself: the game turns its own input off while a message shows.
class LocalMessageView final : public Component {
public:
    static void Describe(Schema<LocalMessageView>& schema);

    /// Shows the message's first page.
    void Show(const EngagementMessage& message, std::string language, Callback<const std::string&> onAction,
              Callback<> onClosed);
    bool IsShowing() const;
    /// The button's index on the page that shows; what a tap on it does.
    void Tap(int button);
    /// What the back key does: sends the message's back action, if it has one, and closes.
    void Back();

    /// The screen rectangle of a button of the page that shows; none for one that it lacks.
    std::optional<Rect> ButtonRect(int button) const;

    void OnUpdate() override;

private:
    void ShowPage(int page);
    void Close();
    void HandlePointer();

    Ref<Object> _window;
    Ref<Label> _title;
    Ref<Label> _body;
    std::vector<Ref<Object>> _buttons;
    std::vector<Ref<Label>> _buttonTexts;

    EngagementMessage _message;
    std::string _language;
    int _page = 0;
    Callback<const std::string&> _onAction;
    Callback<> _onClosed;
    /// The button that the pointer went down on; a tap is a press and a release on the same one.
    std::optional<int> _pressed;
};
