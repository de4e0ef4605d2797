/*
 * Carries out what a component cannot do alone: enabling, delayed calls and routines go to the
 * engine of its owning object, and questions about its class go to a record shared by all
 * instances of that class. The record is found from the dynamic type on first use and then cached
 * in the component.
 */
#include "platform/objects/Component.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"

#include <typeindex>

namespace engine {
namespace {
const ClassInfo& Unregistered() {
    static const ClassInfo info = [] {
        ClassInfo i;
        i.name = "(unregistered component)";
        return i;
    }();
    return info;
}
}  // namespace

Transform& Component::transform() const { return owner_->transform(); }

// Without an owner there is no engine to tell, so only the flag changes.
void Component::SetEnabled(bool on) {
    if (owner_ == nullptr) {
        enabled_ = on;
        return;
    }
    owner_->engine().SetComponentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && owner_->activeInHierarchy() && !destroyRequested_;
}

// Ids count up from 0 without gaps because they index the isA tables.
TypeId detail::NextTypeId() {
    static TypeId next = 0;
    return next++;
}

// Must not first run inside a constructor: typeid would name the class being built, and that
// answer would stay cached.
ComponentClass& Component::LookUpClass() const {
    componentClass_ = &ClassRegistry::ClassOf(std::type_index(typeid(*this)));
    return *componentClass_;
}

// Id 5 on a table of 2 grows it to 6, leaving entries 2 to 4 as not asked.
bool Component::Learn(TypeId id, bool answer) const {
    auto& isA = componentClass().isA;
    if (id >= isA.size()) isA.resize(id + 1, ComponentClass::kNotAsked);
    isA[id] = answer ? ComponentClass::kYes : ComponentClass::kNo;
    return answer;
}

ColorTarget* Component::colorTarget() {
    const ClassInfo* info = componentClass().info;
    return info != nullptr && info->asColorTarget != nullptr ? info->asColorTarget(*this) : nullptr;
}

FillTarget* Component::fillTarget() {
    const ClassInfo* info = componentClass().info;
    return info != nullptr && info->asFillTarget != nullptr ? info->asFillTarget(*this) : nullptr;
}

const WorldDrawer* Component::worldDrawer() const {
    const ClassInfo* info = componentClass().info;
    return info != nullptr && info->asWorldDrawer != nullptr ? info->asWorldDrawer(*this) : nullptr;
}

const ClassInfo& Component::classInfo() const {
    const ClassInfo* info = componentClass().info;
    return info != nullptr ? *info : Unregistered();
}

const std::string& Component::className() const { return classInfo().name; }

void Component::Invoke(std::string_view method, float delaySeconds) {
    owner_->engine().Invoke(*this, method, delaySeconds);
}

void Component::CancelInvoke() { owner_->engine().CancelInvoke(*this); }

// Started under the same handle that StopAllRoutines passes, which ties the routine to this
// component. Once destruction is requested, the routine is dropped unstarted.
void Component::StartRoutine(Routine routine) {
    if (destroyRequested_) return;
    owner_->engine().routines().Start(handle(), std::move(routine));
}

void Component::StopAllRoutines() { owner_->engine().routines().StopOwnedBy(handle()); }

}  // namespace engine
