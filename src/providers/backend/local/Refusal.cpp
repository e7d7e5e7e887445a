/*
 * Turns a refusal's reason into the error that the game receives, with its number, name, HTTP
 * status and message. `ToError` does this for a real refusal, while `ForStatus` works backwards
 * from a status to a fitting reason for a failure made on purpose.
 */
#include "providers/backend/local/Refusal.h"

namespace {

using enum Refusal::Reason;

constexpr int BadRequestStatus = 400;
constexpr int UnavailableStatus = 503;
constexpr int InsufficientStorageStatus = 507;

int StatusOf(Refusal::Reason reason) {
    switch (reason) {
    case NotAuthenticated: return BackEndError::NotAuthenticatedStatus;
    case InternalServerError: return BackEndError::InternalErrorStatus;
    // Not 500, which the game only logs: the player must learn that nothing is being saved.
    case StorageFailure:
    case ServiceUnavailable: return UnavailableStatus;
    case DiskFull: return InsufficientStorageStatus;
    // A new reason lands here unless it is given a case, and so counts as a fault of the request.
    default: return BadRequestStatus;
    }
}

/// The link errors' numbers are the ones that the game knows them by, beyond what `EnumName` spells.
std::string NameOf(Refusal::Reason reason) {
    switch (reason) {
    case AccountAlreadyLinked: return "AccountAlreadyLinked";
    case LinkedAccountAlreadyClaimed: return "LinkedAccountAlreadyClaimed";
    case InvalidFacebookToken: return "InvalidFacebookToken";
    case LinkedIdentifierAlreadyClaimed: return "LinkedIdentifierAlreadyClaimed";
    case InvalidIdentityProviderId: return "InvalidIdentityProviderId";
    default: return std::string(EnumName(reason));
    }
}

} // namespace

BackEndError Refusal::ForStatus(int httpStatus, std::string_view call) {
    // A first guess by range, which the loop replaces when a reason has exactly this status: 507
    // becomes `DiskFull`.
    Reason reason = httpStatus < BackEndError::InternalErrorStatus ? InvalidParams : ServiceUnavailable;
    for (const Reason special : {NotAuthenticated, InternalServerError, DiskFull}) {
        if (StatusOf(special) == httpStatus) {
            reason = special;
        }
    }
    BackEndError error = Refusal(reason, "The call was made to fail").ToError(call);
    // `ToError` sets the reason's usual status, which may differ from the one asked for: 404
    // becomes `InvalidParams`, whose own is 400.
    error.httpStatus = httpStatus;
    return error;
}

BackEndError Refusal::ToError(std::string_view call) const {
    return {static_cast<int>(_reason), NameOf(_reason), StatusOf(_reason), fmt::format("/Client/{}", call), what()};
}
