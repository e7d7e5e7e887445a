/*
 * Places its object by the scrolled root's x times a factor whenever the scroll view reports a
 * move.
 */
#include "game/sanctuary/graveyard/AnimalGraveyardParallaxLayer.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(AnimalGraveyardParallaxLayer);

void AnimalGraveyardParallaxLayer::Describe(Schema<AnimalGraveyardParallaxLayer>& schema) {
    schema.Field("parallaxFactor", &AnimalGraveyardParallaxLayer::_parallaxFactor);
    schema.Required("rootObject", &AnimalGraveyardParallaxLayer::_rootObject);
    schema.Handler("ScrollPosChanged", &AnimalGraveyardParallaxLayer::ScrollPosChanged);
}

void AnimalGraveyardParallaxLayer::ScrollPosChanged(Vec2 /*scrollPosition*/) {
    Object& layer = GetObject();
    const Vec3 at = layer.Position();
    // Worked out afresh from the root, so no error adds up: a root at x -200 with factor 0.5 puts
    // the layer at -100.
    layer.SetPosition(Vec3(_rootObject->Position().x * _parallaxFactor, at.y, at.z));
}
