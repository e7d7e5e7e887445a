#pragma once

// What the engagement service's messages, embedded campaigns and pushes are handed to. The service sends this game none
// of them yet, so each only takes part in the client's set-up.

/// In-app messages and their custom buttons.
class SwrveIAM {};

/// Campaigns that the game shows in its own views.
class SwrveEmbeddedCampaignHandler {};

/// Push notifications and the links in them.
class SwrvePush {};
