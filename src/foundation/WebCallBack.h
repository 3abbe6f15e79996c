#pragma once
// The three callbacks of one server request made with HttpMgr.Post<T>.
#include <functional>
#include <string>

#include "foundation/BaseResult.h"

namespace game {

template <class T>
class WebCallBack {
public:
    T responseData{};  // never set or read by the game
    std::function<void(const BaseResult<T>&)> sucess;
    std::function<void(int, const std::string&)> fail;
    std::function<void(int, const std::string&)> error;

    void OnSucess(const BaseResult<T>& baseResult) {
        if (sucess) sucess(baseResult);
    }
    void OnFail(int code, const std::string& msg) {
        if (fail) fail(code, msg);
    }
    void OnError(int code, const std::string& msg) {
        if (error) error(code, msg);
    }
};

}  // namespace game
