/*
 * Registers the menu; its behaviour comes from the RatingPromptQuestion template.
 */
#include "game/progression/rating/RatingPromptWantMoreMenu.h"

REGISTER_COMPONENT(RatingPromptWantMoreMenu);
