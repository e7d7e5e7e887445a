#pragma once

#include "engine/scene/Template.h"
#include "game/data/config/records/Story.h"
#include "game/foundation/menus/Menu.h"

class Label;

/// Shows a clue to a pet's past, as a picture with its name, and tells what it means once it is put away.
class StoryCluePopUp final : public Menu<StoryCluePopUp> {
public:
    static void Describe(Schema<StoryCluePopUp>& schema);

    static void Show(const GameConfig::Clue& clue, const Template& clueArt);

    void OnBackPressed() override { CloseStoryClue(); }

private:
    void Init(const GameConfig::Clue& clue, const Template& clueArt);
    void Ok() { CloseStoryClue(); }
    void CloseStoryClue();

    Ref<Label> _headerText;
    Ref<Object> _clueHolder;

    GameConfig::Clue _clue;
    bool _isClosing = false;
};
