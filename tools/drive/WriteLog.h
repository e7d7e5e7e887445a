#pragma once

#include "providers/backend/local/LocalBackEnd.h"

/// Stands between the game and its back end, and prints each write in full as it is sent and again once its answer
/// reaches the game, so that whoever cuts the game off at any moment knows which writes must have lasted:
///
///     write 7 sent: UpdateUserData {"Data":{...}}
///     write 7 answered: {}
class WriteLog final : public BackEnd, public Owner {
public:
    static constexpr const char* SentMark = " sent: ";
    static constexpr const char* AnsweredMark = " answered: ";

    /// The calls that change what the back end holds.
    static bool IsWrite(std::string_view call);

    /// Passes the calls on to this back end, such as that of a new launch. The writes are numbered on.
    void PassTo(BackEnd& backEnd) { _backEnd = &backEnd; }

    void Send(BackEndRequest request, Callback<const BackEndAnswer&> onAnswer) override;

private:
    BackEnd* _backEnd = nullptr;
    int _sent = 0;
};
