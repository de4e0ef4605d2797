/*
 * Owns the game objects and drives them frame by frame, from input through updates, due calls and
 * physics to drawing. Destroy and LoadScene only record a request; EndOfFrame does the destroying
 * and then the scene switch. Objects described in content are built by a SceneBuilder outside the
 * engine and enter it through Commit, which registers them, settles their active state and wakes
 * them. Flags on each component (awakened_, enableCalled_, started_, destroyRequested_, setAside_)
 * record how far it has come and decide which steps it still gets.
 */
#include "platform/objects/Engine.h"

#include "platform/objects/ContentFile.h"
#include "platform/objects/EngineComponents.h"

#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/drawing/ShownText.h"
#include "platform/objects/SceneBuilder.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

Engine* g_current = nullptr;

// Delayed calls are due once the clock reaches them (with rounding slack).
constexpr double kClockSlack = 1e-6;

// A first-frame step that creates objects whose first-frame steps create
// objects... stops after this many rounds in one frame.
constexpr int kMaxStartRounds = 64;


}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    // Set before the systems are installed, so that code running during installation can already
    // reach this engine.
    g_current = this;
    Time::Reset();
    components_.Reserve(1024);
    startQueue_.reserve(256);
    startBatch_.reserve(256);
    invokes_.reserve(64);
    if (config_.installSystems) InstallEngineSystems(*this);
}

Engine::~Engine() {
    // Every object goes the ordinary way first, so that the destruction steps
    // run (registries let go of their static instance, sounds stop) while the
    // systems still exist.
    pendingIndex_.reset();
    // Roots are enough, because Destroy marks the whole tree below each. Objects that survive
    // loads and those of a scene set aside go here too, as neither flag is tested.
    for (const auto& o : objects_) {
        if (o->transform().parent() == nullptr) Destroy(o.get());
    }
    EndOfFrame();
    pendingIndex_.reset();
    // Routines and tweens hold handles, not pointers; drop them first anyway
    // so that no coroutine frame outlives the components it refers to.
    routines_.Clear();
    tweens_.Clear();
    components_.Clear();
    // Children before parents is not needed: objects do not touch the
    // hierarchy when freed. Systems go last: components may hold them.
    objects_.clear();
    systems_.clear();
    ownedSystems_.clear();
    // A newer engine may have taken this place since, and then keeps it.
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frame

void Engine::RunFrame() {
    Time::BeginFrame(config_.frameSeconds);
    for (auto* s : systems_) s->ReadInput();                       // 1
    // Comes before the updates, because step 4 skips a component whose started_ is still false.
    // One created during an update therefore has its Start in the next frame.
    RunStarts();                                                    // 2
    for (auto* s : systems_) s->DispatchTouches();                 // 3
    const std::vector<Component*>& updating = components_.updating();  // 4
    // The count is taken once, so a component added by an Update waits for the next frame. The
    // loop goes by index because such an addition can move the vector's storage, which would break
    // an iterator.
    const std::size_t count = updating.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating[i];
        // A component destroyed on its own stays in this list until EndOfFrame and is skipped by
        // its mark. enableCalled_ is true between OnEnable and OnDisable, so it covers both the
        // component's own switch and the activity of its object.
        if (c->started_ && c->enableCalled_ && !c->destroyRequested_ && !c->setAside_) c->Update();
    }
    RunInvokes();                                                   // 5
    RunTimedDestroys();
    routines_.Step();
    tweens_.Step(Time::deltaTime(), Time::unscaledDeltaTime());     // 6
    for (auto* s : systems_) s->StepPhysics();                     // 7
    const std::vector<Component*>& drawingGui = components_.drawingGui();  // 8
    const std::size_t drawCount = drawingGui.size();
    for (std::size_t i = 0; i < drawCount; ++i) {
        Component* c = drawingGui[i];
        if (c->started_ && c->enableCalled_ && !c->destroyRequested_ && !c->setAside_) c->OnGUI();
    }
    for (auto* s : systems_) s->Render();
    // Comes after Render, so the frame is drawn with the old scene and the objects marked for
    // destruction still in place.
    EndOfFrame();                                                   // 9
    for (auto* s : systems_) s->EndFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Engine::RunSeconds(double seconds) {
    // Rounds up to whole frames: with frames of 0.02 s, 0.05 s is 2.5 and gives 3. The small
    // subtraction keeps a quotient such as 5.0000001 from becoming 6 frames. A negative time gives
    // none.
    const double frames = std::ceil(seconds / config_.frameSeconds - 1e-6);
    RunFrames(static_cast<int>(std::max(0.0, frames)));
}

void Engine::RunStarts() {
    // Works in rounds: the swap empties the queue, so whatever a Start creates is queued for the
    // next round of the same frame. What is left after the last round stays queued for the next
    // frame.
    for (int round = 0; round < kMaxStartRounds && !startQueue_.empty(); ++round) {
        startBatch_.swap(startQueue_);
        for (Handle h : startBatch_) {
            // The queue holds handles, as a component can be freed between being queued and its
            // turn.
            auto* c = static_cast<Component*>(Object::Resolve(h));
            if (c == nullptr) continue;
            // Cleared before the checks below, or QueueStart would ignore this component when it
            // is activated later.
            c->startQueued_ = false;
            if (c->started_ || c->destroyRequested_ || !c->enableCalled_) continue;  // queued again on activation
            if (c->setAside_) continue;  // queued again when its scene comes back
            // Set before the call, so that a component switching itself off and on inside Start
            // does not queue a second one.
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

namespace {
// Whether the object behind a handle sleeps in a scene kept aside.
bool SetAside(Handle h) {
    const Object* o = h.index != 0 ? Object::Resolve(h) : nullptr;
    return o != nullptr && o->setAside();
}
}  // namespace

void Engine::RunInvokes() {
    const double now = Time::time();
    // With a call due at 2.0, a clock of 1.9999995 already counts. Calls of a scene set aside stay
    // in the list however late they are; ResumeKeptScene moves their time on.
    auto isDue = [now](const PendingInvoke& p) { return now + kClockSlack >= p.due && !SetAside(p.component); };
    const bool anyDue = std::any_of(invokes_.begin(), invokes_.end(), isDue);
    if (!anyDue) return;
    // Due calls leave the list first: a call may add or cancel others.
    std::vector<PendingInvoke> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (isDue(*it)) {
            due.push_back(std::move(*it));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    // One frame can reach several due times: calls due at 1.50 and 1.51 run in that order even if
    // the later one was requested first. Equal times fall back on the running number given by
    // Invoke.
    std::stable_sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // A call made in here with no delay lands in invokes_, not in due, so it runs in the next
    // frame at the earliest.
    for (const auto& call : due) {
        auto* c = static_cast<Component*>(Object::Resolve(call.component));
        if (c == nullptr || c->destroyRequested_) continue;
        CallMethod(*c, call.method);
    }
}

// ---------------------------------------------------------------- objects

void Engine::Register(GameObject& object) {
    // From here on RefreshActive calls the enable and disable steps instead of just setting flags.
    object.registered_ = true;
    for (auto& c : object.components_) components_.Add(c.get());
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    object->registered_ = true;
    if (parent != nullptr) object->transform().SetParent(&parent->transform(), false);
    // Comes after SetParent, as the result depends on whether the parent is active.
    RefreshActive(*object);
    return object;
}

void Engine::Commit(const std::vector<GameObject*>& created) {
    // The order of the three passes matters. All objects are registered before activity is
    // settled, because RefreshActive walks into children and treats unregistered ones differently.
    // Activity is settled before the first Awake, since AwakeAndEnable reads activeInHierarchy_.
    // The second pass calls no steps on the new components, as RefreshActive skips those not yet
    // awake.
    for (GameObject* o : created) Register(*o);
    for (GameObject* o : created) RefreshActive(*o);
    for (GameObject* o : created) {
        // Index loop: an Awake may add components to its own object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) AwakeAndEnable(*o->components_[i]);
    }
}

void Engine::AwakeAndEnable(Component& c) {
    // Each step has its own flag, set before the step runs, so a second call for the same
    // component repeats nothing, even when the step itself leads back here.
    if (!c.awakened_) {
        c.awakened_ = true;
        c.Awake();
    }
    if (c.destroyRequested_) return;
    // A component that is switched off, or sits on an inactive object, is awake but gets no
    // OnEnable yet; RefreshActive or SetComponentEnabled gives it later.
    if (c.enabled_ && c.owner_->activeInHierarchy_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
    // Queued even when not enabled: RunStarts then takes it off the queue, and activation queues
    // it again.
    QueueStart(c);
}

void Engine::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(c.handle());
}

void Engine::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform().parent();
    // The parent's stored result already sums up all its ancestors, so a parent has to be settled
    // before its children. A switched-on child of an inactive parent comes out inactive.
    const bool now = object.activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (!object.registered_) {
        // Not in the engine yet, so flags only and no steps. An unchanged flag does not end the
        // walk here, so the whole tree below is brought up to date.
        object.activeInHierarchy_ = now;
        for (Transform* child : object.transform().children()) RefreshActive(child->gameObject());
        return;
    }
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    // Copies: an activation step may change the components or the children.
    std::vector<Component*> comps;
    comps.reserve(object.components_.size());
    for (auto& c : object.components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroyRequested_ || !c->awakened_) continue;
        // activeInHierarchy_ is read again because an earlier OnEnable in this loop may have
        // switched the object off; the remaining components then stay off.
        if (now && c->enabled_ && !c->enableCalled_ && object.activeInHierarchy_) {
            c->enableCalled_ = true;
            c->OnEnable();
            QueueStart(*c);
        } else if (!now && c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        // A child that one of the steps moved elsewhere no longer depends on this object.
        if (child->parent() == &object.transform()) RefreshActive(child->gameObject());
    }
}

void Engine::SetComponentEnabled(Component& c, bool on) {
    if (c.enabled_ == on) return;
    c.enabled_ = on;
    // Before registration or Awake only the wish is stored, and AwakeAndEnable reads it later. On
    // an inactive object it likewise waits, for RefreshActive.
    if (!c.owner_->registered_ || !c.awakened_ || c.destroyRequested_) return;
    if (on && c.owner_->activeInHierarchy_ && !c.enableCalled_) {
        c.enableCalled_ = true;
        c.OnEnable();
        QueueStart(c);
    } else if (!on && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

void Engine::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Parents are listed before their children, and the destruction steps follow that order.
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Engine::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyRequested_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    // The whole tree is marked at once, so the finders skip it, while just its root is queued and
    // EndOfFrame walks down from there. The components are not marked here, so they go on being
    // updated until the frame ends.
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    destroyObjects_.push_back(object);
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (object == nullptr || object->destroyRequested_) return;
    // Held by handle, because the object may be gone before the delay runs out. A delay of 0 still
    // waits for RunTimedDestroys.
    timedDestroys_.push_back({object->handle(), Time::time() + static_cast<double>(delaySeconds)});
}

void Engine::RunTimedDestroys() {
    if (timedDestroys_.empty()) return;
    const double now = Time::time();
    // Destroy only marks and queues, so it does not change this list while erase_if goes through
    // it.
    std::erase_if(timedDestroys_, [this, now](const PendingDestroy& d) {
        auto* object = static_cast<GameObject*>(Object::Resolve(d.object));
        if (object == nullptr) return true;  // gone with its scene or destroyed already
        if (now + kClockSlack < d.due || object->setAside_) return false;
        Destroy(object);
        return true;
    });
}

void Engine::Destroy(Component* component) {
    if (component == nullptr || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyComponents_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    // Only whole trees survive: a child is moved to the root first.
    if (object->transform().parent() != nullptr) object->transform().SetParent(nullptr, true);
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    // Each object of the tree carries the flag, since SetAsideCurrentScene tests objects one by
    // one while UnloadScene looks at roots. A child attached later does not get it from here.
    for (GameObject* o : subtree) o->survivesLoads_ = true;
}

// Works in three parts. First the destruction steps run, while the dead are still in memory; then
// systems, routines and lists let go of them and they are freed; last, a requested scene switch
// takes place.
void Engine::EndOfFrame() {
    // Destruction steps may destroy more; run until nothing is requested.
    std::vector<Component*> deadComponents;
    std::vector<GameObject*> deadObjects;
    destroying_ = true;
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queues are moved out, so that requests made by the steps below collect for the next
        // round of the loop.
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            // A component whose object is going too is handled with the object.
            if (c->owner_->destroyRequested_ || c->destroyStepsRan_) continue;
            c->destroyStepsRan_ = true;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            // A component that has not had its Awake gets no OnDestroy.
            if (c->awakened_) c->OnDestroy();
            deadComponents.push_back(c);
        }
        for (GameObject* root : objects) {
            if (root->destroyStepsRan_) continue;  // queued twice
            std::vector<GameObject*> subtree;
            // Walked anew, because the tree may have changed since Destroy marked it.
            CollectSubtree(*root, subtree);
            // This pass disables the whole tree before the next one starts calling OnDestroy.
            for (GameObject* o : subtree) {
                for (auto& c : o->components_) {
                    if (c->enableCalled_) {
                        c->enableCalled_ = false;
                        c->OnDisable();
                    }
                }
            }
            for (GameObject* o : subtree) {
                o->destroyStepsRan_ = true;
                for (auto& c : o->components_) {
                    c->destroyRequested_ = true;
                    if (c->destroyStepsRan_) continue;  // destroyed on its own earlier in this pass
                    c->destroyStepsRan_ = true;
                    if (c->awakened_) c->OnDestroy();
                    deadComponents.push_back(c.get());
                }
                deadObjects.push_back(o);
            }
            // A parent that lives on must not keep a pointer to a transform about to be freed.
            if (Transform* p = root->transform().parent()) p->DetachChild(&root->transform());
        }
        // An object marked with a tree and moved out of it before the end of
        // the frame is still destroyed.
        for (const auto& o : objects_) {
            // Suppose B was moved from the marked A to the root. Once A is done, B is marked, has
            // not had its steps and has no marked ancestor left to bring it along, so it is queued
            // and the loop goes round again.
            if (o->destroyRequested_ && !o->destroyStepsRan_) {
                bool underMarkedParent = false;
                for (Transform* p = o->transform().parent(); p != nullptr; p = p->parent()) {
                    underMarkedParent |= p->gameObject().destroyRequested_ && !p->gameObject().destroyStepsRan_;
                }
                const bool queued = std::find(destroyObjects_.begin(), destroyObjects_.end(), o.get()) != destroyObjects_.end();
                if (!underMarkedParent && !queued) destroyObjects_.push_back(o.get());
            }
        }
    }
    destroying_ = false;

    if (!deadComponents.empty()) {
        for (Component* c : deadComponents) {
            // Told while the component still exists, as the call passes a reference to it.
            for (auto* s : systems_) s->ComponentDestroyed(*c);
            routines_.StopOwnedBy(c->handle());
        }
        // Sorted by address for the binary search in RemoveSorted, which has to run before the
        // components are freed, or the lists would hold dead pointers.
        std::sort(deadComponents.begin(), deadComponents.end());
        components_.RemoveSorted(deadComponents);
        // Components destroyed alone leave their (living) object.
        for (Component* c : deadComponents) {
            GameObject* owner = c->owner_;
            // Components of a dying object are freed together with it, below.
            if (owner->destroyRequested_) continue;
            std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
    if (!deadObjects.empty()) {
        std::sort(deadObjects.begin(), deadObjects.end());
        // Frees the objects along with the components they own. The others stay in creation order,
        // on which the first match of the finders rests.
        std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
            return std::binary_search(deadObjects.begin(), deadObjects.end(), o.get());
        });
    }

    if (pendingIndex_) {
        const int index = *pendingIndex_;
        // Cleared before anything else, because the calls below run EndOfFrame again through
        // DropKeptScene and UnloadScene, and would otherwise start the same switch inside itself.
        pendingIndex_.reset();
        if (std::exchange(pendingKeep_, false)) SetAsideCurrentScene();
        const int orderedCount = static_cast<int>(ordered_.size());
        const SceneEntry& entry = index < orderedCount ? ordered_[index] : named_[index - orderedCount];
        ReplaceScene(entry, index);
    }
}

void Engine::DestroyNow(GameObject& object) {
    // This is a whole end of frame: everything else queued is destroyed as well, and a requested
    // scene switch happens now.
    Destroy(&object);
    EndOfFrame();
}

void Engine::DestroyComponentNow(Component& c) {
    Destroy(&c);
    EndOfFrame();
}

GameObject* Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    // The copy takes shape in the builder, apart from the running scene. The failures below return
    // before objects_ is touched, so a rejected template adds no object.
    SceneBuilder builder(*this, prefab.file());
    builder.EnterTemplate(prefab.file());
    const nlohmann::json& object = prefab.data()->object;
    const auto name = object.find("name");
    const std::string rootName = name != object.end() && name->is_string() ? name->get<std::string>() : "GameObject";
    GameObject* root = nullptr;
    try {
        root = builder.BuildObject(object, nullptr, rootName);
        if (root != nullptr) builder.Finish();
    } catch (const std::exception& e) {
        builder.Error(std::string("cannot be built (") + e.what() + ")");
    }
    if (root == nullptr || builder.failed()) {
        Log::Error("template rejected: " + builder.error());
        return nullptr;
    }
    std::vector<std::unique_ptr<GameObject>> built = builder.TakeObjects();
    // Counts the living plus the whole copy, since a copy goes in complete or not at all.
    if (objects_.size() + built.size() > kMaxObjectsAlive) {
        Log::Error("template rejected: " + prefab.file() + ": a copy would make more than " +
                   std::to_string(kMaxObjectsAlive) + " objects at once");
        return nullptr;
    }
    root->SetName(root->name() + "(Clone)");
    std::vector<GameObject*> created;
    for (auto& o : built) {
        created.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    // Done before Commit, so that an Awake already sees the final parent and the activity that
    // follows from it.
    if (parent != nullptr) root->transform().SetParent(&parent->transform(), false);
    Commit(created);
    return root;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent) {
    GameObject* root = Instantiate(prefab, parent);
    // The copy has been through Commit by now: Awake and OnEnable ran at the earlier position,
    // while a Start still to come sees this one.
    if (root != nullptr) root->transform().SetPosition(position);
    return root;
}

Prefab Engine::LoadPrefab(const std::string& file, std::string* error) {
    for (const auto& [name, prefab] : prefabCache_) {
        if (name == file) return prefab;
    }
    // No line here: the scene that names the template says it, once, with this reason.
    Prefab prefab = Prefab::Load(config_.contentDir, file, error);
    // A failed load is not cached, so the next request tries the file again.
    if (!prefab) return prefab;
    prefabCache_.emplace_back(file, prefab);
    return prefab;
}

GameObject* Engine::Find(std::string_view name) const {
    // Objects stand in creation order, so among several active ones of the same name the oldest is
    // found.
    for (const auto& o : objects_) {
        if (!o->destroyRequested_ && o->activeInHierarchy() && o->name_ == name) return o.get();
    }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (!o->destroyRequested_ && o->activeInHierarchy() && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->destroyRequested_ && o->activeInHierarchy() && o->tag_ == tag) out.push_back(o.get());
    }
    return out;
}

GameObject* Engine::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        // A plain name: the first object of that name, active or not.
        for (const auto& o : objects_) {
            if (!o->destroyRequested_ && !o->setAside_ && o->name_ == path) return o.get();
        }
        return nullptr;
    }
    const std::string_view head = path.substr(0, slash);
    // For "A/B/C" the head A must be a root, and "B/C" is looked up below it. If one root named A
    // lacks that path, the search goes on with the next.
    for (const auto& o : objects_) {
        if (o->destroyRequested_ || o->setAside_ || o->transform().parent() != nullptr || o->name_ != head) continue;
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// ---------------------------------------------------------------- scenes

bool Engine::LoadBuild() {
    const std::string file = config_.contentDir + "/build.json";
    nlohmann::json json;
    std::string error;
    // A file that cannot be read leaves the present lists as they were, whereas a wrong item
    // further down empties both.
    if (!ContentFile::Read(file, json, error)) {
        Log::Error(file + ": " + error);
        return false;
    }
    // The item that is wrong, or empty when the list is good.
    auto readList = [&](const char* key, std::vector<SceneEntry>& out) -> std::string {
        out.clear();
        const auto list = json.find(key);
        // A missing list counts as empty, not as a fault.
        if (list == json.end()) return "";
        if (!list->is_array()) return std::string(key) + ": expected a list";
        for (std::size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& e = (*list)[i];
            const auto name = e.is_object() ? e.find("name") : e.end();
            const auto path = e.is_object() ? e.find("file") : e.end();
            if (!e.is_object() || name == e.end() || path == e.end() || !name->is_string() || !path->is_string()) {
                return std::string(key) + "[" + std::to_string(i) + "]: expected {\"name\": text, \"file\": text}";
            }
            out.push_back({name->get<std::string>(), path->get<std::string>()});
        }
        return "";
    };
    std::string item = json.is_object() ? readList("scenes", ordered_) : "expected an object";
    if (item.empty()) item = readList("named", named_);
    if (!item.empty()) {
        // All or nothing: a list cut short at the wrong item would leave scenes missing without
        // notice.
        ordered_.clear();
        named_.clear();
        Log::Error(file + ": " + item + " (the build is {\"scenes\": [{\"name\", \"file\"}...], \"named\": [...]})");
        return false;
    }
    return true;
}

void Engine::SetBuild(std::vector<SceneEntry> ordered, std::vector<SceneEntry> named) {
    ordered_ = std::move(ordered);
    named_ = std::move(named);
}

std::optional<int> Engine::IndexOfScene(std::string_view name) const {
    // The ordered list is searched first and wins on equal names. Indices of named scenes continue
    // after it: with 3 ordered scenes, named_[1] has index 4.
    for (std::size_t i = 0; i < ordered_.size(); ++i) {
        if (ordered_[i].name == name) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < named_.size(); ++i) {
        if (named_[i].name == name) return static_cast<int>(ordered_.size() + i);
    }
    return std::nullopt;
}

void Engine::LoadScene(int index) {
    // Scenes of the named list are refused here; they are reached by name.
    if (index < 0 || index >= static_cast<int>(ordered_.size())) {
        Log::Error("LoadScene: no scene with index " + std::to_string(index) + " in the build");
        return;
    }
    // EndOfFrame carries this out, so the current scene finishes its frame. A later request in the
    // same frame replaces this one.
    pendingIndex_ = index;
    pendingKeep_ = false;
}

void Engine::LoadScene(std::string_view name) {
    const auto index = IndexOfScene(name);
    if (!index) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" in the build");
        return;
    }
    pendingIndex_ = *index;
    pendingKeep_ = false;
}

void Engine::LoadSceneKeepingCurrent(std::string_view name) {
    LoadScene(name);
    // Set after LoadScene, which clears the flag.
    pendingKeep_ = pendingIndex_.has_value();
}

const std::string& Engine::keptSceneName() const {
    // A lasting empty string, because the function returns a reference.
    static const std::string none;
    return kept_ ? kept_->name : none;
}

bool Engine::LoadSceneNow(int index) {
    if (index < 0 || index >= static_cast<int>(ordered_.size())) {
        Log::Error("LoadScene: no scene with index " + std::to_string(index) + " in the build");
        return false;
    }
    return ReplaceScene(ordered_[index], index);
}

bool Engine::LoadSceneNow(std::string_view name) {
    const auto index = IndexOfScene(name);
    if (!index) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" in the build");
        return false;
    }
    const int orderedCount = static_cast<int>(ordered_.size());
    return ReplaceScene(*index < orderedCount ? ordered_[*index] : named_[*index - orderedCount], *index);
}

bool Engine::LoadSceneFile(const std::string& file, int index) {
    // Otherwise SwapScene would resume a kept scene with this index and not read the file.
    if (kept_) DropKeptScene();
    return ReplaceScene({file, file}, index);
}

void Engine::UnloadScene() {
    for (const auto& o : objects_) {
        if (!o->survivesLoads_ && !o->setAside_ && o->transform().parent() == nullptr) Destroy(o.get());
    }
    // Cleared first, or EndOfFrame would switch scenes in the middle of this unloading.
    pendingIndex_.reset();
    pendingKeep_ = false;
    EndOfFrame();
}

void Engine::SetAsideCurrentScene() {
    DropKeptScene();  // one scene is kept at a time
    // The clocks are noted so that ResumeKeptScene can tell how long the scene slept.
    kept_ = KeptScene{activeIndex_, activeName_, Time::time(), Time::realtime()};
    for (const auto& o : objects_) {
        if (o->survivesLoads_ || o->destroyRequested_) continue;
        // Sleep is a flag, not a deactivation: no OnDisable runs and enableCalled_ keeps its
        // value, so waking needs no OnEnable. The copy on each component is what the frame's scans
        // test.
        o->setAside_ = true;
        for (auto& c : o->components_) c->setAside_ = true;
    }
}

void Engine::DropKeptScene() {
    if (!kept_) return;
    // Emptied before EndOfFrame runs the destruction steps, so a call that leads back here returns
    // at once.
    kept_.reset();
    for (const auto& o : objects_) {
        if (!o->setAside_) continue;
        o->setAside_ = false;
        for (auto& c : o->components_) c->setAside_ = false;
        if (o->transform().parent() == nullptr) Destroy(o.get());
    }
    EndOfFrame();
}

void Engine::ResumeKeptScene() {
    // Needs kept_ to be set, which SwapScene checks. UnloadScene passes over what is set aside, so
    // the sleeping scene stays.
    UnloadScene();  // the mini-game goes
    const KeptScene scene = *kept_;
    kept_.reset();
    // The kept scene's clocks stood still: what it waits for moves on by the time it slept.
    const double gameSlept = Time::time() - scene.gameTime;
    const double realSlept = Time::realtime() - scene.realTime;
    for (PendingInvoke& p : invokes_) {
        // A call due at 12 in a scene that slept from 10 to 25 moves by 15 to 27 and is still 2
        // seconds away. This must come before the setAside_ flags are cleared, since they pick out
        // the entries.
        if (SetAside(p.component)) p.due += gameSlept;
    }
    for (PendingDestroy& d : timedDestroys_) {
        if (SetAside(d.object)) d.due += gameSlept;
    }
    routines_.Postpone([](Handle owner) { return SetAside(owner); }, gameSlept, realSlept);
    std::vector<Component*> woken;
    for (const auto& o : objects_) {
        if (!o->setAside_) continue;
        o->setAside_ = false;
        for (auto& c : o->components_) {
            c->setAside_ = false;
            // Collected now and called later, so that the flags of the whole scene are cleared
            // before the first OnSceneResumed runs.
            woken.push_back(c.get());
        }
    }
    activeIndex_ = scene.index;
    activeName_ = scene.name;
    if (Trace::Enabled()) Trace::Emit("scene", {{"index", activeIndex_}, {"name", activeName_}, {"resumed", true}});
    ++sceneLoads_;
    // Components that slept before their first frame have it now.
    for (Component* c : woken) {
        // RunStarts takes sleeping components off the queue without starting them. QueueStart
        // ignores any that are still in it.
        if (!c->started_ && c->enableCalled_ && !c->destroyRequested_) QueueStart(*c);
    }
    for (Component* c : woken) {
        if (!c->destroyRequested_) c->OnSceneResumed();
    }
}

bool Engine::ReplaceScene(const SceneEntry& entry, int index) {
    const bool loaded = SwapScene(entry, index);
    // Systems are told whatever the result, as the kept scene may have been dropped even when the
    // new file is rejected.
    NotifySceneChanged();
    return loaded;
}

void Engine::NotifySceneChanged() {
    for (auto* s : systems_) s->SceneChanged();
}

bool Engine::SwapScene(const SceneEntry& entry, int index) {
    if (kept_ && index >= 0 && index == kept_->index) {
        ResumeKeptScene();
        return true;
    }
    // Another scene of the build order: the trip is over, the kept scene goes.
    if (kept_ && (index < 0 || index < static_cast<int>(ordered_.size()))) DropKeptScene();
    nlohmann::json json;
    std::string error;
    if (!ContentFile::Read(config_.contentDir + "/" + entry.file, json, error)) {
        Log::Error("scene rejected: " + entry.file + ": " + error);
        return false;
    }
    return ReplaceSceneWith(json, entry, index);
}

bool Engine::LoadSceneText(std::string_view text, const std::string& file, int index) {
    nlohmann::json json;
    std::string error;
    if (!ContentFile::Parse(text, json, error)) {
        Log::Error("scene rejected: " + file + ": " + error);
        return false;
    }
    // Done after parsing, so text that is not JSON does not cost the kept scene.
    if (kept_) DropKeptScene();
    const bool loaded = ReplaceSceneWith(json, {file, file}, index);
    NotifySceneChanged();
    return loaded;
}

void Engine::RequireObjects(const nlohmann::json& scene, SceneBuilder& builder) {
    const auto required = scene.find("requires");
    // Looks among the builder's objects, before they enter the engine. After a failure the check
    // goes on just for a builder that keeps going.
    if ((builder.failed() && !builder.keepsGoing()) || required == scene.end()) return;
    if (!required->is_array()) {
        builder.Error("requires: expected a list of object paths");
        return;
    }
    for (const nlohmann::json& path : *required) {
        if (!path.is_string()) {
            builder.Error("requires: expected a list of object paths");
            return;
        }
        const std::string& name = path.get_ref<const std::string&>();
        if (builder.FindPath(name) == nullptr) {
            builder.Error("requires: no object " + ShownText(name) + " (the scene cannot go on without it)");
            return;
        }
    }
}

void Engine::BuildScene(const nlohmann::json& objects, const nlohmann::json& scene, SceneBuilder& builder) {
    try {
        for (const auto& object : objects) {
            // A builder that keeps going collects faults up to kMaxErrors; otherwise the first one
            // ends the loop.
            if (builder.failed() && builder.errors().size() >= SceneBuilder::kMaxErrors) break;
            if (builder.failed() && !builder.keepsGoing()) break;
            const auto name = object.is_object() ? object.find("name") : object.end();
            builder.BuildObject(object, nullptr, name != object.end() && name->is_string() ? name->get<std::string>() : "?");
        }
        builder.Finish();
        RequireObjects(scene, builder);
        builder.CheckNames();
    } catch (const std::exception& e) {
        // A last guard: whatever a broken file provokes ends as one line, not an abort.
        builder.Error(std::string("cannot be built (") + e.what() + ")");
    }
}

void Engine::AddSoundNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::find(soundNames_.begin(), soundNames_.end(), name) == soundNames_.end()) soundNames_.push_back(name);
    }
}

std::vector<std::string> Engine::CheckSceneFile(const SceneEntry& entry) {
    nlohmann::json json;
    std::string error;
    if (!ContentFile::Read(config_.contentDir + "/" + entry.file, json, error)) return {entry.file + ": " + error};
    const auto objects = json.is_object() ? json.find("objects") : json.end();
    if (!json.is_object() || objects == json.end() || !objects->is_array()) {
        return {entry.file + ": expected {\"name\": ..., \"objects\": [...]}"};
    }
    if (const auto name = json.find("name"); name != json.end() && !name->is_string()) {
        return {entry.file + ": name: expected a string"};
    }
    SceneBuilder builder(*this, entry.file);
    // Builds the scene much as a load would, but gathers faults instead of stopping at the first.
    // The objects are not taken from the builder or committed, so no Awake runs and the current
    // scene stays.
    builder.KeepGoing();
    BuildScene(*objects, json, builder);
    std::vector<std::string> faults = builder.errors();
    AddSoundNames(builder.declaredSounds());
    // The templates its fields name, each built alone as a copy would be, and
    // the templates those name in turn (each once).
    std::vector<Prefab> templates = builder.namedTemplates();
    // The list grows while it is walked, hence the index and the copy of the entry: push_back can
    // move the storage. If the scene names A, and A names B and itself, the list becomes A, B and
    // the loop ends after two.
    for (std::size_t t = 0; t < templates.size(); ++t) {
        const Prefab prefab = templates[t];
        SceneBuilder copy(*this, prefab.file());
        copy.KeepGoing();
        copy.EnterTemplate(prefab.file());
        try {
            copy.BuildObject(prefab.data()->object, nullptr, "");
            copy.Finish();
            copy.CheckTemplateParts();
        } catch (const std::exception& e) {
            copy.Error(std::string("cannot be built (") + e.what() + ")");
        }
        for (const std::string& fault : copy.errors()) {
            // Several templates can lead to the same fault, which is then listed once.
            if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
        }
        for (const Prefab& named : copy.namedTemplates()) {
            const bool seen = std::any_of(templates.begin(), templates.end(),
                                          [&](const Prefab& p) { return p.data() == named.data(); });
            if (!seen) templates.push_back(named);
        }
    }
    return faults;
}

bool Engine::ReplaceSceneWith(const nlohmann::json& json, const SceneEntry& entry, int index) {
    const auto objects = json.is_object() ? json.find("objects") : json.end();
    if (!json.is_object() || objects == json.end() || !objects->is_array()) {
        Log::Error("scene rejected: " + entry.file + ": expected {\"name\": ..., \"objects\": [...]}");
        return false;
    }
    // Used when the file has no name of its own.
    std::string sceneName = entry.name;
    if (const auto name = json.find("name"); name != json.end()) {
        if (!name->is_string()) {
            Log::Error("scene rejected: " + entry.file + ": name: expected a string");
            return false;
        }
        sceneName = name->get<std::string>();
    }
    SceneBuilder builder(*this, entry.file);
    // The new scene is built complete before the old one is touched, so a rejected file leaves the
    // old one in place.
    BuildScene(*objects, json, builder);
    if (builder.failed()) {
        Log::Error("scene rejected: " + builder.error());
        return false;
    }

    AddSoundNames(builder.declaredSounds());
    // The new objects are still with the builder, not in objects_, so this unloading does not
    // reach them.
    UnloadScene();
    std::vector<GameObject*> created;
    for (auto& o : builder.TakeObjects()) {
        created.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    // Set before Commit, so that an Awake already sees the new scene's index and name. All its
    // objects are in objects_ by then and can be looked up.
    activeIndex_ = index;
    activeName_ = sceneName;
    if (Trace::Enabled()) Trace::Emit("scene", {{"index", activeIndex_}, {"name", activeName_}});
    ++sceneLoads_;
    Commit(created);
    return true;
}

// ---------------------------------------------------------------- calls by name

void Engine::Invoke(Component& component, std::string_view method, float delaySeconds) {
    // The method is kept as text and looked up when the call is due, so a wrong name is reported
    // then, not here.
    invokes_.push_back({component.handle(), std::string(method), Time::time() + delaySeconds, invokeOrder_++});
}

void Engine::CancelInvoke(Component& component) {
    const Handle h = component.handle();
    std::erase_if(invokes_, [h](const PendingInvoke& p) { return p.component == h; });
}

bool Engine::CallMethod(Component& component, std::string_view method, const Arg& arg) {
    const MethodInfo* m = component.classInfo().FindMethod(method);
    if (m == nullptr) {
        Log::Error(component.className() + " on " + component.gameObject()->name() + " has no method " +
                   std::string(method));
        return false;
    }
    // A false result is taken to mean an argument of the wrong kind.
    if (!m->invoke(component, arg)) {
        Log::Error(component.className() + "." + std::string(method) + " takes " + ArgKindName(m->argKind) +
                   ", not " + ArgKindName(KindOf(arg)));
        return false;
    }
    return true;
}

// The frame calls systems in the order they were added. The list holds plain pointers, so a system
// must stay alive as long as it is listed.
void Engine::AddSystem(EngineSystem* system) { systems_.push_back(system); }
void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

}  // namespace engine
