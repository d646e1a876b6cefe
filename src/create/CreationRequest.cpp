/*
 * Holds the one pending creation request as a function-local static, made on the first call.
 */
#include "create/CreationRequest.h"

namespace CreationRequest {

Request& Current() {
    static Request request;
    return request;
}

}  // namespace CreationRequest
