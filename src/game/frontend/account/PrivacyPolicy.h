#pragma once

/// Shows the privacy policy in the player's browser, in the game's language where the site has it.
void OpenPrivacyPolicy();
