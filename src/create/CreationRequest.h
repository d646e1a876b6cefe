#pragma once
// The request of the next creation job, as a requester fills it before it
// shows the progress window (the generator's own request record is built from
// it when the job starts).
namespace CreationRequest {

struct Request {
    int difficulty = 0;  // 0 Easy .. 4 Killer; -1 a puzzle entered by hand
    int lastRow = 0;     // rows less one (the border counts)
    int lastCol = 0;     // columns less one
    bool zerosAllowed = false;
    bool symmetrical = false;
    bool forPrint = false;  // False: the new current puzzle; True: the print batch
};

// The one pending request; user-interface thread only.
Request& Current();

}  // namespace CreationRequest
