/*
 * Moves a body once per physics step, either straight to the target left by MovePosition or along
 * its velocity. Only the first way records a sweep, which PhysicsSystem reads after the bodies
 * have stepped.
 */
#include "platform/input/Rigidbody2D.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/Transform.h"

#include <array>

namespace engine {

namespace {
// Names must stay in the enumerator order of BodyType, since Write indexes them by value.
constexpr NamedValues<BodyType, 3> kBodies{"a body type", {"Dynamic", "Kinematic", "Static"}};
}

void FieldCodec<BodyType>::Read(const nlohmann::json& j, BodyType& v, LoadContext& ctx, const std::string& where) {
    ReadNamedValue(j, v, ctx, where, kBodies);
}

nlohmann::json FieldCodec<BodyType>::Write(BodyType v) { return kBodies.names[static_cast<std::size_t>(v)]; }

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (bodyType != BodyType::Dynamic) return;
    // A mass of zero or less counts as 1, which avoids dividing by zero.
    const float m = mass > 0.0f ? mass : 1.0f;
    velocity = velocity + impulse * (1.0f / m);
}

void Rigidbody2D::AddTorqueImpulse(float degreesPerSecond) {
    if (bodyType == BodyType::Dynamic) angularVelocity += degreesPerSecond;
}

void Rigidbody2D::Step(float dt) {
    Transform& t = transform();
    sweep_ = {0.0f, 0.0f};
    if (bodyType == BodyType::Static) {
        target_.reset();
        return;
    }
    // A pending target replaces the whole step: velocity and gravity wait, and it applies even
    // when dt is zero.
    if (target_) {
        const Vec3 p = t.position();
        sweep_ = {target_->x - p.x, target_->y - p.y};
        t.SetPosition({target_->x, target_->y, p.z});
        target_.reset();
        return;
    }
    // Velocity changes before position: from rest with dt 0.1 and scale 1, it becomes -0.981 and
    // the body drops 0.0981 in this step.
    if (bodyType == BodyType::Dynamic) velocity.y += kGravity * gravityScale * dt;
    if (dt == 0.0f) return;
    const Vec3 p = t.position();
    t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    if (angularVelocity != 0.0f) t.SetRotation(t.rotation() + angularVelocity * dt);
}

void Rigidbody2D::Describe(ClassBuilder<Rigidbody2D>& c) {
    c.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass)
        .Field("velocity", &Rigidbody2D::velocity)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity);
}

}  // namespace engine
