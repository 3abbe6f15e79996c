#pragma once
// Text messages that the Java side sends to a scene object by name, as (object name, method,
// text). The Java side may send from any thread; the messages wait in a queue and are
// delivered on the main thread, inside a frame, to the components of that object that take
// native messages.
#include <string>

namespace platform {

class Engine;

// A component that takes native messages. `method` is the name the Java side gave.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    virtual void OnNativeMessage(const std::string& method, const std::string& text) = 0;
};

class NativeCallbacks {
public:
    // Any thread. `receiver` is an object name, or a path of names ("MainMgr/SdkMgr").
    static void Send(std::string receiver, std::string method, std::string text);
    static size_t Pending();
    static void Clear();
    // Main thread: hands every queued message to the first active object so named; messages
    // sent meanwhile wait for the next delivery. A message without its object is logged and
    // dropped. Returns how many messages reached a receiver.
    static size_t Deliver(Engine& engine);
};

// Delivers the queue in the engine's Input phase while it lives. The engine must outlive it.
class NativeCallbackPump {
public:
    explicit NativeCallbackPump(Engine& engine);
    ~NativeCallbackPump();
    NativeCallbackPump(const NativeCallbackPump&) = delete;
    NativeCallbackPump& operator=(const NativeCallbackPump&) = delete;

private:
    Engine& engine_;
    int handler_;
};

}  // namespace platform
