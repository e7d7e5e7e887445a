/*
 * Ties the members of the back end's records to the keys under which they travel as JSON.
 * BackEndClient writes requests with Json::ToText and reads answers with Json::Parse, and both
 * kinds of record list their fields here in the same way. The strings are the contract with the
 * service: a member can be renamed freely, but its key must stay as the other side spells it.
 */
#include "providers/backend/BackEndRecords.h"

// Chooses the parts of the player's info to fetch. They come back in PlayerInfo under other keys:
// what GetUserAccountInfo asks for arrives as "AccountInfo", and what GetUserInventory asks for as
// "UserInventory". A further part therefore needs an entry in both records.
void InfoRequest::Describe(Json::Fields& fields) {
    fields("GetUserAccountInfo", GetUserAccountInfo);
    fields("GetUserData", GetUserData);
    fields("UserDataKeys", UserDataKeys);
    fields("GetUserReadOnlyData", GetUserReadOnlyData);
    fields("GetUserInventory", GetUserInventory);
    fields("GetUserVirtualCurrency", GetUserVirtualCurrency);
    fields("GetTitleData", GetTitleData);
}

// One record serves several kinds of login, each with its own credential: a custom ID, an access
// token or an identity token. BackEndClient keeps the body out of the log for call names that
// start with "Login".
void LoginRequest::Describe(Json::Fields& fields) {
    fields("CustomId", CustomId);
    fields("AccessToken", AccessToken);
    fields("IdentityToken", IdentityToken);
    fields("CreateAccount", CreateAccount);
    // Fetches the player's info with the login itself, which saves a second request. It comes back
    // as the result's "InfoResultPayload".
    fields("InfoRequestParameters", InfoRequestParameters);
}

// An entry of the user data travels as an object around its value, not as the bare value.
void UserDataRecord::Describe(Json::Fields& fields) {
    fields("Value", Value);
}

// ItemId names the kind of item, as in the catalogue, while ItemInstanceId names the one that this
// player owns. Buying takes the first and consuming the second.
void ItemInstance::Describe(Json::Fields& fields) {
    fields("ItemId", ItemId);
    fields("ItemInstanceId", ItemInstanceId);
    fields("RemainingUses", RemainingUses);
}

void RechargeTime::Describe(Json::Fields& fields) {
    fields("SecondsToRecharge", SecondsToRecharge);
    fields("SecondsPerUnit", SecondsPerUnit);
}

void UserFacebookInfo::Describe(Json::Fields& fields) {
    fields("FacebookId", FacebookId);
}

void UserAppleInfo::Describe(Json::Fields& fields) {
    fields("AppleSubjectId", AppleSubjectId);
}

void UserAccountInfo::Describe(Json::Fields& fields) {
    fields("FacebookInfo", FacebookInfo);
    fields("AppleAccountInfo", AppleAccountInfo);
}

void PlayerInfo::Describe(Json::Fields& fields) {
    fields("AccountInfo", AccountInfo);
    fields("UserData", UserData);
    fields("UserReadOnlyData", UserReadOnlyData);
    fields("UserInventory", UserInventory);
    fields("UserVirtualCurrency", UserVirtualCurrency);
    fields("UserVirtualCurrencyRechargeTimes", UserVirtualCurrencyRechargeTimes);
    fields("TitleData", TitleData);
}

// BackEndClient::LogIn moves SessionTicket out before it hands the result on, so its callers find
// the ticket empty. It copies PlayFabId, which they can still read.
void LoginResult::Describe(Json::Fields& fields) {
    fields("PlayFabId", PlayFabId);
    fields("SessionTicket", SessionTicket);
    fields("InfoResultPayload", InfoResultPayload);
}

// Asks for the same info outside a login. The request and its result use the login's own two keys
// for it.
void CombinedInfoRequest::Describe(Json::Fields& fields) {
    fields("InfoRequestParameters", InfoRequestParameters);
}

void CombinedInfoResult::Describe(Json::Fields& fields) {
    fields("InfoResultPayload", InfoResultPayload);
}

void TimeResult::Describe(Json::Fields& fields) {
    fields("Time", Time);
}

// In PlayFab, one Permission covers all the keys that the request writes, so entries that need
// different permissions take separate requests.
void UpdateUserDataRequest::Describe(Json::Fields& fields) {
    fields("Data", Data);
    fields("Permission", Permission);
}

// These match three fields of PlayerInfo, but here the keys lack the prefix "User".
void InventoryResult::Describe(Json::Fields& fields) {
    fields("Inventory", Inventory);
    fields("VirtualCurrency", VirtualCurrency);
    fields("VirtualCurrencyRechargeTimes", VirtualCurrencyRechargeTimes);
}

// Takes the ID of the owned instance; the catalogue's ItemId would not tell which one to use up.
void ConsumeItemRequest::Describe(Json::Fields& fields) {
    fields("ItemInstanceId", ItemInstanceId);
    fields("ConsumeCount", ConsumeCount);
}

void ConsumeItemResult::Describe(Json::Fields& fields) {
    fields("RemainingUses", RemainingUses);
}

// Price is what the game expects to pay. PlayFab refuses the purchase when it differs from the
// price on its side.
void PurchaseItemRequest::Describe(Json::Fields& fields) {
    fields("ItemId", ItemId);
    fields("Price", Price);
    fields("VirtualCurrency", VirtualCurrency);
}

void UnlinkCustomIdRequest::Describe(Json::Fields& fields) {
    fields("CustomId", CustomId);
}

void CatalogBundle::Describe(Json::Fields& fields) {
    fields("BundledItems", BundledItems);
    fields("BundledVirtualCurrencies", BundledVirtualCurrencies);
}

void CatalogItem::Describe(Json::Fields& fields) {
    fields("ItemId", ItemId);
    fields("ItemClass", ItemClass);
    fields("DisplayName", DisplayName);
    fields("Tags", Tags);
    fields("RealCurrencyPrices", RealCurrencyPrices);
    fields("VirtualCurrencyPrices", VirtualCurrencyPrices);
    fields("Bundle", Bundle);
    fields("CustomData", CustomData);
}

void CatalogResult::Describe(Json::Fields& fields) {
    fields("Catalog", Catalog);
}

void StoreRequest::Describe(Json::Fields& fields) {
    fields("StoreId", StoreId);
}

// A store's entry has prices of its own beside the item's ID. The display name, tags and bundle
// are found only in the CatalogItem with the same ItemId.
void StoreEntry::Describe(Json::Fields& fields) {
    fields("ItemId", ItemId);
    fields("RealCurrencyPrices", RealCurrencyPrices);
    fields("VirtualCurrencyPrices", VirtualCurrencyPrices);
}

void StoreMarketingData::Describe(Json::Fields& fields) {
    fields("Metadata", Metadata);
}

void StoreResult::Describe(Json::Fields& fields) {
    fields("StoreId", StoreId);
    fields("Store", Store);
    fields("MarketingData", MarketingData);
}

// BackEndClient::ExecuteCloudScript fills in both fields, the parameter from a record that it has
// already turned into JSON text.
void CloudScriptRequest::Describe(Json::Fields& fields) {
    fields("FunctionName", FunctionName);
    fields("FunctionParameter", FunctionParameter);
}

void CloudScriptResult::Describe(Json::Fields& fields) {
    fields("FunctionResult", FunctionResult);
}

// JSON keys are case-sensitive, so the small first letter matters here, unlike in most records
// around it.
void SetupNewProfileRequest::Describe(Json::Fields& fields) {
    fields("saveVersion", saveVersion);
}

void ChangePremiumMoneyRequest::Describe(Json::Fields& fields) {
    fields("Amount", Amount);
    fields("Currency", Currency);
}

// Currency comes back beside Balance, so the answer can be understood without its request.
void ChangePremiumMoneyResult::Describe(Json::Fields& fields) {
    fields("Balance", Balance);
    fields("Currency", Currency);
}

// "success" and "error" are part of the body and separate from BackEndError: BackEndClient hands
// on a readable answer as a success whatever they hold.
void AdWatchedReturn::Describe(Json::Fields& fields) {
    fields("id", id);
    fields("currencies", currencies);
    fields("rewards", rewards);
    fields("items", items);
    fields("inventory", inventory);
    fields("success", success);
    fields("error", error);
    fields("adsViewed", adsViewed);
    fields("adsViewedLifetime", adsViewedLifetime);
    fields("adsViewedRV", adsViewedRV);
    fields("adsViewedIS", adsViewedIS);
    fields("extras", extras);
}

// Without ForceLink, PlayFab turns down a login that is already linked to another account. With
// it, the login moves to this account, and the other one loses it. The same holds for the two link
// requests below.
void LinkFacebookAccountRequest::Describe(Json::Fields& fields) {
    fields("AccessToken", AccessToken);
    fields("ForceLink", ForceLink);
}

void LinkAppleRequest::Describe(Json::Fields& fields) {
    fields("IdentityToken", IdentityToken);
    fields("ForceLink", ForceLink);
}

void LinkCustomIdRequest::Describe(Json::Fields& fields) {
    fields("CustomId", CustomId);
    fields("ForceLink", ForceLink);
}

// This key ends in "IDs", while the pairs in the answer spell theirs "FacebookId".
void FacebookIdsRequest::Describe(Json::Fields& fields) {
    fields("FacebookIDs", FacebookIDs);
}

// PlayFab gives no PlayFabId for a Facebook ID without a linked account, so a pair may lack one.
void FacebookPlayFabIdPair::Describe(Json::Fields& fields) {
    fields("FacebookId", FacebookId);
    fields("PlayFabId", PlayFabId);
}

void FacebookIdsResult::Describe(Json::Fields& fields) {
    fields("Data", Data);
}

void ProfileConflictInfo::Describe(Json::Fields& fields) {
    fields("NumChefHats", NumChefHats);
    fields("MaxLevelBeat", MaxLevelBeat);
    fields("MaxHouseUnlocked", MaxHouseUnlocked);
    fields("DateCreated", DateCreated);
}

void GetProfileConflictInfoRequest::Describe(Json::Fields& fields) {
    fields("CurrentPlayFabId", CurrentPlayFabId);
    fields("FacebookPlayFabId", FacebookPlayFabId);
}

// Each profile answers to the ID with the same prefix in the request: "CurrentProfileInfo" to
// "CurrentPlayFabId", and "FacebookProfileInfo" to "FacebookPlayFabId".
void GetProfileConflictInfoResult::Describe(Json::Fields& fields) {
    fields("CurrentProfileInfo", CurrentProfileInfo);
    fields("FacebookProfileInfo", FacebookProfileInfo);
}

void AwardFacebookLoginRewardRequest::Describe(Json::Fields& fields) {
    fields("OrphanedPlayFabId", OrphanedPlayFabId);
}

void AwardFacebookLoginRewardResult::Describe(Json::Fields& fields) {
    fields("Success", Success);
    fields("HatsRewarded", HatsRewarded);
    fields("HatBalance", HatBalance);
}

void GetProfileMigrationInfoRequest::Describe(Json::Fields& fields) {
    fields("OldPlayFabId", OldPlayFabId);
}

void GetMultiProfileMigrationInfoRequest::Describe(Json::Fields& fields) {
    fields("OldPlayFabIds", OldPlayFabIds);
}

void GetProfileMigrationInfoResult::Describe(Json::Fields& fields) {
    fields("OldPlayFabId", OldPlayFabId);
    fields("OldCustomId", OldCustomId);
    fields("Created", Created);
}

// Dates a profile by its first and last login, where the answer for a single profile has
// "Created", so the two records cannot stand in for each other.
void GetMultiProfileMigrationInfoResult::Describe(Json::Fields& fields) {
    fields("OldPlayFabId", OldPlayFabId);
    fields("OldCustomId", OldCustomId);
    fields("FirstLogin", FirstLogin);
    fields("LastLogin", LastLogin);
}
