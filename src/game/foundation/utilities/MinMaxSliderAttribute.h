#pragma once

namespace TavikBrennock::Attributes {

/// The ends of the slider with which an editor offers a two-valued field. It has no effect on the running game.
struct MinMaxSliderAttribute {
    float min = 0;
    float max = 0;
};

} // namespace TavikBrennock::Attributes
