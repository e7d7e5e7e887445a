/*
 * Shows or hides its own object by the number of dead pets and opens the graveyard popup when
 * pressed. It looks once at its start and again at each death or revival the graveyard announces,
 * so nothing is polled.
 */
#include "game/sanctuary/graveyard/AnimalGraveyardButton.h"

#include "engine/scene/Schema.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/sanctuary/graveyard/AnimalGraveyardPopup.h"

REGISTER_COMPONENT(AnimalGraveyardButton);

void AnimalGraveyardButton::Describe(Schema<AnimalGraveyardButton>& schema) {
    schema.Handler("ButtonPressed", &AnimalGraveyardButton::ButtonPressed);
}

void AnimalGraveyardButton::OnStart() {
    Refresh();
    AnimalGraveyard::AnimalKilledEvent.Subscribe(this, [this](const std::string&) { Refresh(); });
    AnimalGraveyard::AnimalRevivedEvent.Subscribe(this, [this](const std::string&) { Refresh(); });
    AnimalGraveyard::AllAnimalsRevivedEvent.Subscribe(this, [this] { Refresh(); });
}

void AnimalGraveyardButton::Refresh() {
    // Without a graveyard the button hides, as if no pet were dead.
    const bool anyDead = AnimalGraveyard::IsNotNull() && AnimalGraveyard::Instance()->NumDeadAnimals() > 0;
    GetObject().SetActive(anyDead);
}

void AnimalGraveyardButton::ButtonPressed() {
    AnimalGraveyardPopup::Show();
}
