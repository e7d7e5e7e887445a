#include "content/check/ContentCheck.h"
#include "engine/audio/SoundGroup.h"

namespace {

/// Loads every sound group, with its bus and its clips.
class SoundCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override { inspection.LoadEach<SoundGroup>("sounds/groups", ".xml"); }
};

} // namespace

REGISTER_CONTENT_CHECK(SoundCheck);
