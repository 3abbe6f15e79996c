/*
 * Carries text messages from other threads to scene components. Send appends to a queue under a
 * mutex; Deliver takes the whole queue in one swap, looks up each receiver object by name or path,
 * and calls the components on it that implement INativeMessageReceiver. The pump ties Deliver to
 * the engine's Input phase, so scene objects are touched there and not on the sending thread.
 */
#include "platform/bridge/NativeCallbacks.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

struct Message {
    std::string receiver;
    std::string method;
    std::string text;
};

std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::deque<Message>& Queue() {
    static std::deque<Message> q;
    return q;
}
// Mirrors the queue's size, written under the lock: the frame reads it first and so takes
// neither the lock nor a batch when nothing was sent.
std::atomic<size_t>& QueuedCount() {
    static std::atomic<size_t> n{0};
    return n;
}

// Searches depth first, parent before children and children in order. An inactive or dying object
// ends the search of its whole branch.
GameObject* FindActiveByName(GameObject* go, const std::string& name) {
    if (!go->ActiveInHierarchy() || go->IsDestroying()) return nullptr;
    if (go->Name() == name) return go;
    Transform* t = go->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (GameObject* found = FindActiveByName(t->GetChild(i)->GetGameObject(), name)) return found;
    return nullptr;
}

GameObject* FindReceiver(Engine& engine, const std::string& name) {
    // A slash makes the name a path, resolved by the engine; the result must still be active and
    // not being destroyed.
    if (name.find('/') != std::string::npos) {
        GameObject* go = engine.FindByPath(name);
        return go && go->ActiveInHierarchy() && !go->IsDestroying() ? go : nullptr;
    }
    for (GameObject* root : engine.AllRoots())
        if (GameObject* go = FindActiveByName(root, name)) return go;
    return nullptr;
}

}  // namespace

void NativeCallbacks::Send(std::string receiver, std::string method, std::string text) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back({std::move(receiver), std::move(method), std::move(text)});
    QueuedCount().store(Queue().size(), std::memory_order_release);
}

size_t NativeCallbacks::Pending() {
    std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void NativeCallbacks::Clear() {
    std::lock_guard lock(QueueMutex());
    Queue().clear();
    QueuedCount().store(0, std::memory_order_release);
}

size_t NativeCallbacks::Deliver(Engine& engine) {
    if (QueuedCount().load(std::memory_order_acquire) == 0) return 0;
    std::deque<Message> batch;
    {
        // The swap keeps the lock short and releases it before receivers run. A receiver may
        // therefore call Send without deadlocking on this mutex, and its message lands in the
        // emptied queue for the next Deliver.
        std::lock_guard lock(QueueMutex());
        batch.swap(Queue());
        QueuedCount().store(0, std::memory_order_release);
    }
    size_t delivered = 0;
    for (const Message& m : batch) {
        GameObject* go = FindReceiver(engine, m.receiver);
        std::vector<INativeMessageReceiver*> receivers;
        if (go)
            for (auto& c : go->Components())
                if (!c->IsDestroying())
                    if (auto* r = dynamic_cast<INativeMessageReceiver*>(c.get())) receivers.push_back(r);
        if (receivers.empty()) {
            Log::Warning("native message " + m.method + " dropped: no receiver object " + m.receiver);
            continue;
        }
        // Collected first: a receiver may add components; destruction waits for the end of the frame.
        for (INativeMessageReceiver* r : receivers) r->OnNativeMessage(m.method, m.text);
        // Counts messages, not receivers: one message taken by three components adds 1.
        ++delivered;
    }
    return delivered;
}

NativeCallbackPump::NativeCallbackPump(Engine& engine)
    : engine_(engine),
      handler_(engine.AddPhaseHandler(FramePhase::Input, [this] { NativeCallbacks::Deliver(engine_); })) {}

NativeCallbackPump::~NativeCallbackPump() { engine_.RemovePhaseHandler(handler_); }

}  // namespace platform
