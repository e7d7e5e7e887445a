#pragma once

#include "engine/platform/Worker.h"
#include "providers/ServiceLine.h"
#include "providers/backend/local/LocalServer.h"

/// The back end on the player's own machine. Its server runs on a thread of its own, so that a commit never costs a
/// frame, and has carried out every request by the time this is gone. Its time is the device's.
class LocalBackEnd final : public BackEnd {
public:
    /// Reads the title's content, and throws `ContentError` when that is faulty.
    explicit LocalBackEnd(std::unique_ptr<AccountDatabase> database);

    void Send(BackEndRequest request, Callback<const BackEndAnswer&> onAnswer) override;

    /// A call goes by its name, and a cloud script by its own as well.
    ServiceLine& Line() { return _line; }
    /// For tools and tests: waits for the requests sent so far and then for this one, which no fault strikes.
    BackEndAnswer SendAndWait(const BackEndRequest& request);

private:
    LocalServer _server;
    ServiceLine _line;
    // Last, so that it is drained while the server still stands.
    Worker _worker;
};
