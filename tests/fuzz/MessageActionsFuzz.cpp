// The actions that a message's buttons and pushes carry, as the engagement service sends them: verbs and fields
// separated by "^" and ",", with amounts as text. Any text may come, so each action must take what it is given or
// skip it, and a gift of any amount must stay small.

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "fuzz/support/FuzzInput.h"
#include "game/data/save/Profile.h"
#include "game/data/store/InventoryItemInfoRepo.h"
#include "game/services/engagement/SwrveDeeplinkHandler.h"
#include "game/services/engagement/SwrveMessageHandler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::StartEngine();
    // A save fills its inventory from the item repository as it is made; an empty one will do.
    [[maybe_unused]] static const Ref<InventoryItemInfoRepo> items =
        Scenes::CreateObject("Items")->AddComponent<InventoryItemInfoRepo>();
    static PlayerData::Profile save("FUZZ");
    static const Ref<SwrveMessageHandler> handler =
        Scenes::CreateObject("MessageHandler")->AddComponent<SwrveMessageHandler>();
    static std::size_t awarded = 0;
    static const bool counting = [] {
        save.AwardItemsEvent.Subscribe(handler.Get(), [](const std::vector<std::string>& ids, const Callback<>&,
                                                         const Callback<>&) { awarded = ids.size(); });
        return true;
    }();
    (void)counting;

    awarded = 0;
    SwrveDeeplinkHandler::HandleCustomAction(std::string(FuzzInput::Bytes(data, size)));
    if (awarded > SwrveMessageHandler::MaxGiftAmount) {
        std::abort();
    }
    return 0;
}
