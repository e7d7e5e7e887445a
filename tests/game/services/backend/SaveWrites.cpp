/*
 * Puts a loaded save through its writes and reads back what the account then holds.
 * WriteEverything raises events and calls methods on the save in a fixed order. AccountInfo logs
 * in, sends the session ticket with a request for the combined info, and gives the payload that
 * AccountHoldings turns into text and StoredValue searches for one key.
 */
#include "game/services/backend/SaveWrites.h"

#include "game/data/store/StoreItemRepo.h"

void WriteEverything(PlayerData::Profile& save) {
    save.UpdateUserDataEvent.Raise("maxLevelBeat", "99");
    save.UpdateMultiUserDataEvent.Raise({{"maxHouseUnlocked", "9"}});
    save.SetHouse(*save.GetHouse("FirstHouse"));
    save.SetTutorialComplete("basicGameplay");
    save.SaveTutorials();
    save.AwardPremiumMoney(5);
    // The 5 awarded just before exceed the 3 taken here, so this pair does not rely on money the
    // save already had.
    save.SubtractPremiumMoney("BoostPack_Popsicle", 3, false);
    save.AwardLives(1);
    save.SubtractLives(1);
    save.AwardItems({"Boost_Popsicle"});
    save.ConsumeInventoryItem(*save.GetInventoryItem("Boost_Popsicle"), 1);
    save.PurchaseStoreItemWithVirtualCurrency(*StoreItemRepo::Instance()->GetStoreItem("BoostPack_Popsicle"), "PM", {},
                                              {});
    save.AdWatched({{"rewards", R"({"PM":5})"}}, {});
}

std::optional<PlayerInfo> AccountInfo(LocalBackEnd& backEnd, const BackEndRequest& login) {
    const BackEndAnswer session = backEnd.SendAndWait(login);
    if (session.error) {
        return std::nullopt;
    }
    const CombinedInfoRequest request{
        {.GetUserData = true, .GetUserReadOnlyData = true, .GetUserInventory = true, .GetUserVirtualCurrency = true}};
    const BackEndAnswer answer =
        backEnd.SendAndWait({.name = "GetPlayerCombinedInfo",
                             .body = Json::ToText(request),
                             .sessionTicket = Json::Parse<LoginResult>(session.body)->SessionTicket});
    PlayerInfo info = Json::Parse<CombinedInfoResult>(answer.body)->InfoResultPayload;
    // The time to the next life moves with the clock, whoever writes.
    info.UserVirtualCurrencyRechargeTimes.clear();
    return info;
}

std::string AccountHoldings(LocalBackEnd& backEnd, const BackEndRequest& login) {
    const std::optional<PlayerInfo> info = AccountInfo(backEnd, login);
    return info ? Json::ToText(*info) : "(no login)";
}

std::string StoredValue(LocalBackEnd& backEnd, const BackEndRequest& login, const std::string& key) {
    const std::optional<PlayerInfo> info = AccountInfo(backEnd, login);
    // A failed login and a key that is not there both give "(none)", so the caller cannot tell
    // them apart.
    return info && info->UserData.contains(key) ? info->UserData.at(key).Value : "(none)";
}

std::vector<std::string> WritesAmong(std::vector<std::string> calls) {
    // Calls are judged by how they start: "GetPlayerCombinedInfo" goes, while a call with none of
    // the three prefixes stays, in its old order.
    std::erase_if(calls, [](const std::string& call) {
        return call.starts_with("Login") || call.starts_with("Get") || call.starts_with("Link");
    });
    return calls;
}
