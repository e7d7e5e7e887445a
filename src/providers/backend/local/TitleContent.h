#pragma once

#include "providers/backend/BackEndRecords.h"

/// What the local back end offers all players alike, from the files below "backend/".
struct TitleContent {
    /// Throws `ContentError`, with a line for each fault: a file that does not read, an id that is used twice or names
    /// nothing, a price or amount that cannot be, a bundle that holds itself.
    static TitleContent Load();

    /// Null when there is none.
    const CatalogItem* FindItem(std::string_view itemId) const;
    const StoreResult* FindStore(std::string_view storeId) const;
    /// Whether the catalogue or any store asks this price.
    bool Sells(const CatalogItem& item, const std::string& currency, int price) const;

    std::vector<CatalogItem> catalog;
    std::vector<StoreResult> stores;
    std::map<std::string, std::string> titleData;
};
