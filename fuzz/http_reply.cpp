// A server reply body through the envelope decoders: the BaseResult records of the game's
// requests (login, report, register) and the plain text result they sit on. Whatever the
// body, each request ends in exactly one of its two callbacks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/svr/HttpResponseData.h"
#include "foundation/BaseResult.h"
#include "foundation/JsonWebRequestResult.h"
#include "foundation/WebRequestResult.h"

using namespace game;

namespace {

template <class T>
void Deliver(const std::string& body) {
    int successes = 0;
    int failures = 0;
    BaseResultWebRequestResult<T> request([&](const BaseResult<T>& result) {
        ++successes;
        (void)result.IsSuccess();
        (void)result.ErrorOf(ErrorCode::UNAUTHORIZED);
    }, [&](int, const std::string&) { ++failures; });
    static_cast<WebRequestResult&>(request).OnSuccess(body);
    FUZZ_CHECK(successes + failures == 1);
    FUZZ_CHECK(request.Done && request.Success && request.Content == body);
    (void)request.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(fuzz::AsText(data, size));
    Deliver<HttpNoResponseData>(body);
    Deliver<HttpRegisterData>(body);
    return 0;
}
