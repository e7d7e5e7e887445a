// Rich text as labels show it: texts from the tables and from downloads, with their tags, and what players typed,
// escaped before it is put among them. Shaping, measuring and fitting it into a box must take any of it.

#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextLayout.h"
#include "fuzz/support/FuzzInput.h"

namespace {

void Lay(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    layout.Shape(text, style);
    layout.Measure(400);
    layout.Arrange({{0, 0}, {300, 80}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::StartEngine();
    const std::string_view bytes = FuzzInput::Bytes(data, size);
    Lay(bytes, {.minFontSize = 12});
    Lay(Markup::Escape(bytes), {.wrap = false});
    Markup::Strip(bytes);
    return 0;
}
