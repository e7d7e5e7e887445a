// The engagement service's file of messages, embedded campaigns and pushes. A faulty file is refused as a whole; what
// it does hold is handed over as the service would: each push as the one that opened the game, each embedded
// campaign to its listener, which must take malformed data in its stride.

#include "engine/assets/ContentError.h"
#include "fuzz/support/FuzzInput.h"
#include "game/services/engagement/SwrveEmbeddedCampaignHandler.h"
#include "game/services/engagement/SwrvePush.h"
#include "providers/engagement/local/LocalEngagementService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::StartEngine();
    FuzzInput::PutFile("backend/messages.json", FuzzInput::Bytes(data, size));
    std::optional<EngagementCampaigns> campaigns;
    FuzzInput::Refusing<ContentError>([&] { campaigns = LocalEngagementService::LoadCampaigns(); });
    if (!campaigns) {
        return 0;
    }
    SwrvePush push;
    for (const EngagementPush& each : campaigns->pushes) {
        push.OnOpenedFromPushNotification(each.payload);
    }
    SwrveEmbeddedCampaignHandler embedded;
    for (const EngagementEmbedded& each : campaigns->embedded) {
        embedded.OnMessage(each);
    }
    return 0;
}
