/*
 * Steps through a list of sprites, at the start and then whenever the interval has passed.
 */
#include "game/foundation/widgets/SpriteCycler.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SpriteCycler);

void SpriteCycler::Describe(Schema<SpriteCycler>& schema) {
    schema.Required("sprites", &SpriteCycler::_sprites);
    schema.Required("interval", &SpriteCycler::_interval);
}

void SpriteCycler::OnUpdate() {
    if (Time::Since(_lastImageCycleTime) >= Time::ToTicks(_interval)) {
        Advance();
    }
}

void SpriteCycler::Validate() const {
    // An empty list would make `Advance` divide by zero.
    if (_sprites.empty()) {
        throw std::invalid_argument("a cycle needs at least one sprite");
    }
}

void SpriteCycler::Advance() {
    // Three sprites run 1, 2, 0, 1 and so on.
    _currentImageIndex = (_currentImageIndex + 1) % _sprites.size();
    GetComponent<SpriteRenderer>()->SetSprite(_sprites[_currentImageIndex]);
    // Counted from the actual change, so a long frame advances one sprite and skips none.
    _lastImageCycleTime = Time::NowTicks();
}
