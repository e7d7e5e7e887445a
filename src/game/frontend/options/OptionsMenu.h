#pragma once

#include "engine/ui/Slider.h"
#include "game/foundation/menus/Menu.h"

/// The player's settings. So far it is the two volume sliders that the `VolumeManager` reads, and nothing opens it.
class OptionsMenu final : public Menu<OptionsMenu> {
public:
    static void Show() { Open(); }

    float SFXVolume() const { return _sfxVolume->Value(); }
    float MusicVolume() const { return _musicVolume->Value(); }

    void OnBackPressed() override { Hide(); }

private:
    Ref<Slider> _sfxVolume;
    Ref<Slider> _musicVolume;
};
