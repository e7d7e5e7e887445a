/*
 * Registers the menu; its behaviour comes from the RatingPromptQuestion template.
 */
#include "game/progression/rating/RatingPromptHavingFunMenu.h"

REGISTER_COMPONENT(RatingPromptHavingFunMenu);
