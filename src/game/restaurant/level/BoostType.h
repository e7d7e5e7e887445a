/*
 * Tells the boosts apart; a value-initialised BoostType is Unknown.
 */
#pragma once

enum class BoostType { Unknown, BurnProofer, InstaCook, PriceDoubler, TimeFreeze, Popsicle, IceCream };
