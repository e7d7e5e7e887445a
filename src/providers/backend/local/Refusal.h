#pragma once

#include "providers/backend/BackEnd.h"

#include <stdexcept>

/// Thrown inside the local back end to turn a request down. Whatever the request had done so far is undone.
class Refusal final : public std::runtime_error {
public:
    /// The names and numbers are those of the error that the game is answered with.
    enum class Reason {
        InvalidParams = 1,
        NotAuthenticated,
        UnknownCall = 4,
        UnknownScript,
        AccountNotFound,
        AccountNotLinked,
        InvalidToken,
        ItemNotFound,
        StoreNotFound,
        WrongVirtualCurrency,
        WrongPrice,
        InsufficientFunds,
        NoRemainingUses,
        DiskFull,
        StorageFailure,
        InternalServerError,
        ServiceUnavailable,
        NotAuthorized,
        AccountAlreadyLinked = BackEndError::AccountAlreadyLinkedCode,
        LinkedAccountAlreadyClaimed = BackEndError::LinkedAccountAlreadyClaimedCode,
        InvalidFacebookToken = BackEndError::InvalidFacebookTokenCode,
        LinkedIdentifierAlreadyClaimed = BackEndError::LinkedIdentifierAlreadyClaimedCode,
        InvalidIdentityProviderId = BackEndError::InvalidIdentityProviderIdCode,
    };

    Refusal(Reason reason, const std::string& message) : std::runtime_error(message), _reason(reason) {}

    /// The error that stands for an HTTP status in general.
    static BackEndError ForStatus(int httpStatus, std::string_view call);

    BackEndError ToError(std::string_view call) const;

private:
    Reason _reason;
};
