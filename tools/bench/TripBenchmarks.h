#pragma once

/// Adds the trips from the sanctuary to a level and back drawn, which take some minutes.
void RegisterDrawnTrips();
