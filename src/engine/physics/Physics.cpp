/*
 * Moves bodies against edges with Box2D in fixed time steps, and blends the result into each
 * frame. Before a step, positions and velocities go from the engine into the simulation; after it
 * they come back, and Show places each object between its last two states. Bodies and edges are in
 * the global lists only while enabled. A body keeps the position it last showed, and by this it
 * tells its own movement from a change made elsewhere.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2World& Simulation() {
    static b2World world({0, 0});
    return world;
}

std::vector<Body*> bodies;
std::vector<EdgeCollider*> edges;
// Frame time not yet simulated; less than one step remains after Advance.
double unsimulatedSeconds = 0;

b2Vec2 ToB2(Vec2 vector) {
    return {vector.x, vector.y};
}
Vec2 FromB2(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// True when `p` and `q` lie on different sides of the line through `a` and `b`.
bool Straddles(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
    // A point exactly on the line counts with the negative side.
    return (Cross(b - a, p - a) > 0) != (Cross(b - a, q - a) > 0);
}

}  // namespace

/// A body in the simulation, for as long as this lives.
class PhysicsBody {
public:
    explicit PhysicsBody(b2BodyType type) : body(Create(type)) {}
    PhysicsBody(const PhysicsBody&) = delete;
    // Destroying the body also destroys the shapes attached to it.
    ~PhysicsBody() { Simulation().DestroyBody(&body); }

    void AddShape(const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0;
        // Contacts push back only a body that has mass.
        fixture.density = 1;
        body.CreateFixture(&fixture);
    }

    /// Makes its only shape a circle; radius 0 leaves it none.
    void SetCircle(float radius) {
        b2Fixture* present = body.GetFixtureList();
        // An unchanged radius keeps the present shape, so it is not rebuilt at each step.
        if (radius == (present ? present->GetShape()->m_radius : 0)) return;
        if (present) body.DestroyFixture(present);
        b2CircleShape circle;
        circle.m_radius = radius;
        if (radius > 0) AddShape(circle);
    }

    b2Body& body;

private:
    static b2Body& Create(b2BodyType type) {
        b2BodyDef definition;
        definition.type = type;
        // Without this, Box2D checks for tunnelling only against static bodies, not between two
        // moving ones.
        definition.bullet = true;
        definition.fixedRotation = true;
        definition.allowSleep = false;
        return *Simulation().CreateBody(&definition);
    }
};

Body::Body() = default;
Body::~Body() = default;

void Body::OnEnable() {
    simulated = std::make_unique<PhysicsBody>(b2_dynamicBody);
    // With all three equal, the first frame does not blend from an old place.
    previous = current = shown = Object().Position();
    bodies.push_back(this);
}

void Body::OnDisable() {
    std::erase(bodies, this);
    simulated.reset();
}

bool Body::WasMovedFromOutside() const {
    // The comparison can be exact, because shown is read back from the object after each
    // placement.
    return Vec2(Object().Position()) != shown;
}

Vec2 Body::Position() const {
    return WasMovedFromOutside() ? Vec2(Object().Position()) : current;
}

void Body::BeforeStep() {
    // Position() compares with shown, so it must be called before the next line overwrites that;
    // otherwise a move from outside would be missed.
    previous = current = Position();
    shown = Object().Position();

    const auto* circle = Object().Find<CircleCollider>();
    // Without a running collider the body loses its shape, but still moves at its velocity.
    simulated->SetCircle(circle && circle->IsRunning() ? circle->radius : 0);
    // They differ after a move from outside, or when AfterStep has turned the body back.
    if (FromB2(simulated->body.GetPosition()) != current)
        simulated->body.SetTransform(ToB2(current), 0);
    simulated->body.SetLinearVelocity(ToB2(velocity));
}

void Body::AfterStep() {
    current = FromB2(simulated->body.GetPosition());
    velocity = FromB2(simulated->body.GetLinearVelocity());

    // The solver gives up on a fast body that is wedged in a sharp corner, and lets it through.
    const auto wasCrossed = [this](const EdgeCollider* edge) {
        return edge->Separates(previous, current);
    };
    // A body without a shape may pass through edges. One that crossed is put back to where the
    // step began, and keeps its velocity.
    if (simulated->body.GetFixtureList() && std::ranges::any_of(edges, wasCrossed))
        current = previous;
}

void Body::Show(float stepFraction) {
    // A move from outside is shown at once instead of being blended.
    if (WasMovedFromOutside()) previous = current = shown = Position();
    // Lags up to one step behind: from 2 to 4 with a fraction of 0.25 it shows 2.5.
    const Vec2 between = previous + (current - previous) * stepFraction;
    if (between == shown) return;
    Object().SetPosition({between, Object().Position().z});
    // Read back, because the way through the parent's space rounds.
    shown = Object().Position();
}

EdgeCollider::EdgeCollider() = default;
EdgeCollider::~EdgeCollider() = default;

void EdgeCollider::SetPoints(std::vector<Vec2> newPoints) {
    points = std::move(newPoints);
    // Makes the next BeforeStep build the shapes anew, even if the object has not moved.
    simulated.reset();
}

void EdgeCollider::OnEnable() {
    edges.push_back(this);
}

void EdgeCollider::OnDisable() {
    std::erase(edges, this);
    simulated.reset();
}

void EdgeCollider::BeforeStep() {
    // The shapes are in world space, so any change of the object's transform calls for a rebuild.
    if (simulated && builtAt == Object().LocalToWorld()) return;
    builtAt = Object().LocalToWorld();
    simulated = std::make_unique<PhysicsBody>(b2_staticBody);

    worldPoints.clear();
    for (const Vec2 point : points) worldPoints.emplace_back(Object().ToWorld({point, 0}));
    for (std::size_t i = 1; i < worldPoints.size(); ++i) {
        const Vec2 from = worldPoints[i - 1];
        const Vec2 to = worldPoints[i];
        // Two points in the same place make no usable edge.
        if (Direction(to - from) == Vec2(0)) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(from), ToB2(to));
        simulated->AddShape(edge);
    }
}

bool EdgeCollider::Separates(Vec2 from, Vec2 to) const {
    bool separated = false;
    for (std::size_t i = 1; i < worldPoints.size(); ++i) {
        const Vec2 a = worldPoints[i - 1];
        const Vec2 b = worldPoints[i];
        // Each crossing flips the answer, so a path that cuts across both arms of a V ends on the
        // side where it began. The segments cross only if each one straddles the line through the
        // other.
        separated ^= Straddles(a, b, from, to) && Straddles(from, to, a, b);
    }
    return separated;
}

void Physics::Advance(void (*beforeStep)()) {
    constexpr float STEP = Clock::PHYSICS_STEP_SECONDS;
    // A frame of two and a half steps runs two and leaves half a step, which Show receives as 0.5.
    // Many short frames may pass without a step.
    for (unsimulatedSeconds += Clock::DeltaSeconds(); unsimulatedSeconds >= STEP;
         unsimulatedSeconds -= STEP) {
        beforeStep();
        // The callback has still run, and the loop still subtracts the step.
        if (bodies.empty()) continue;
        // Edges refresh their world points here, and AfterStep relies on them for its crossing
        // test.
        for (EdgeCollider* edge : edges) edge->BeforeStep();
        for (Body* body : bodies) body->BeforeStep();
        Simulation().Step(STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (Body* body : bodies) body->AfterStep();
    }
    for (Body* body : bodies) body->Show(static_cast<float>(unsimulatedSeconds / STEP));
}

}  // namespace huevella
