/*
 * Builds, links, switches and destroys the nodes of the object tree. A linked node is owned by one
 * list, its parent's children or a scene's roots, and changes owner through DetachFromOwner
 * followed by AttachTo. Changes to the tree go through TreeChanged, which marks the layout up to
 * the root and bumps the counters that caches compare. Active state flows downwards through
 * RefreshActive, and destruction is handed to the Engine's queue.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    // components_ owns the transform as its first entry, and transform_ is a plain pointer to it.
    // It skips Attach, so the engine gets no OnComponentAttached for it, and go_, kinds_ and
    // awoken_ are set by hand.
    transform_ = t.get();
    kinds_ = t->kinds_;
    t->go_ = this;
    t->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    ++uiEpoch_;  // caches of the UI may name its graphics
    // Children go first so that nothing below sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateImpl(std::move(name), parent, false); }
GameObject* GameObject::CreateUi(std::string name, Transform* parent) { return CreateImpl(std::move(name), parent, true); }

GameObject* GameObject::CreateImpl(std::string name, Transform* parent, bool rect) {
    Engine& e = Engine::Current();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), rect));
    GameObject* raw = go.get();
    if (parent) {
        GameObject* p = parent->GetGameObject();
        raw->AttachTo(p, nullptr, std::move(go));
        // Copied directly, without RefreshActive, so no hooks fire: under an inactive parent the
        // new object starts with activeSelf_ true but activeInHierarchy_ false.
        raw->activeInHierarchy_ = p->activeInHierarchy_;
    } else {
        raw->AttachTo(nullptr, e.ActiveScene(), std::move(go));
    }
    return raw;
}

Scene* GameObject::GetScene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->go_ = this;
    kinds_ |= raw->kinds_;
    components_.push_back(std::move(c));
    TreeChanged();
    Engine::Current().OnComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    TreeChanged();
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk, since children depend only on this value and their own
    // flags.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& e = Engine::Current();
    // Hooks may add components or children; walk by index and re-read the size.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) e.ActivateComponent(c);
        else e.DeactivateComponent(c);
    }
    // Passes the field instead of `now`, because a hook above may have switched this object again.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::MarkLayoutDirty() {
    ++uiEpoch_;
    for (GameObject* g = this; g; g = g->parent_) g->layoutDirty_ = true;
}

void GameObject::TreeChanged() {
    MarkLayoutDirty();
    ++hierarchyEpoch_;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    // Runs while parent_ is still set, so the ancestors being left get their layout marked;
    // AttachTo marks the new ones.
    TreeChanged();
    auto& owner = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    owner.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self, int index) {
    auto& owner = parent ? parent->children_ : scene->roots_;
    // A negative index or one past the end appends: with 3 children, both -1 and 7 become 3.
    if (index < 0 || index > static_cast<int>(owner.size())) index = static_cast<int>(owner.size());
    owner.insert(owner.begin() + index, std::move(self));
    parent_ = parent;
    scene_ = parent ? nullptr : scene;
    TreeChanged();
}

std::string GameObject::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

void Destroy(GameObject* go) {
    if (!go || go->IsDestroying()) return;
    Engine::Current().QueueDestroy(go, true);
    go->TreeChanged();
}

void Destroy(Component* c) {
    if (!c || c->IsDestroying()) return;
    // transform_ would dangle if its component were deleted while the object lived on.
    if (c == c->GetTransform()) {
        Log::Error("a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    Engine::Current().QueueDestroy(c, false);
    c->GetGameObject()->TreeChanged();
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go;
    while (root->GetTransform()->Parent()) root = root->GetTransform()->Parent()->GetGameObject();
    Engine::Current().MoveToPersistent(root);
}

}  // namespace platform
