/*
 * Downloads a one-column list of user ids and answers whether an id is on it; as long as the list
 * is empty, the answer is yes for every id.
 */
#include "game/data/config/FacebookLoginAllower.h"

#include "engine/core/Csv.h"
#include "engine/core/Strings.h"
#include "engine/platform/HttpClient.h"
#include "game/data/config/ConfigPlugin.h"

void FacebookLoginAllower::Load(Component& caller, Callback<bool> completeCallback) {
    caller.StartRoutine(CoLoad(std::move(completeCallback)));
}

bool FacebookLoginAllower::IsFacebookLoginEnabled(std::string_view userId) const {
    return _allowedUsers.empty() || std::ranges::find(_allowedUsers, userId) != _allowedUsers.end();
}

Routine FacebookLoginAllower::CoLoad(Callback<bool> completeCallback) {
    const HttpRequest request = HttpClient::Get(*this, ConfigPlugin::OnlineConfigsPath() + "allowedFBLogins.csv");
    co_await request;
    const HttpResponse& response = request.Response();
    for (const Csv::Row& row : Csv::Parse(response.body, {.maxColumns = 1})) {
        // Rows are added to what an earlier load left. Trimming matters because the look-up
        // compares ids exactly.
        _allowedUsers.emplace_back(Strings::Trim(row.front()));
    }
    // Reported last, so that the list is already filled when the caller hears of it.
    completeCallback(response.Succeeded());
}
