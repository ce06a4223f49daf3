/*
 * Ties a node in the level to a Box2D body and to a profile that supplies its scale, animations
 * and sounds. Properties are applied first, since fixtures are sized by the node's scale; then the
 * body is created, then its fixtures. From there the body leads: updateBody copies its place and
 * angle to the node, and updateContacts turns its contacts into flags. Bodies work in metres and
 * nodes in points, so values are converted wherever they cross.
 */
#include "levels/LevelObject.h"

#include "LoomAnimation.h"
#include "core/GameManager.h"
#include "core/Skyloft.h"
#include "levels/Level.h"
#include "levels/Player.h"

#include <cmath>

namespace lolly {

namespace {

constexpr float kFriction = 0.69f;
constexpr float kRestitution = 0.1f;
constexpr float kDegreesPerRadian = 57.29578f;

} // namespace

// Null for a body that was created without user data, as updateContacts relies on.
LevelObject* LevelObject::ownerOf(b2Body& body)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<LevelObject*>(body.GetUserData().pointer);
}

void LevelObject::setProperties(const Value& properties)
{
    if (!properties.isNull())
        setPosition(Point{floatValue(properties["x"]), floatValue(properties["y"])} * pointsPerMapPixel());
    if (!loadProfile(profileName()))
        logError("Missing '{} profile.plist'", className());
    addSprite();
    // Without a positive scale in the profile, the node keeps the scale it has.
    if (const float scale = floatValue(profile->defaultAttributeForKey("scale")); scale > 0)
        setScale(scale);
}

bool LevelObject::loadProfile(const std::string& name)
{
    const auto found = LoomProfile::profileWithName(name);
    // An empty profile stands in for a missing one, so profile can be used without a null check
    // after this.
    profile = found ? found : std::make_shared<LoomProfile>();
    return found != nullptr;
}

Sprite* LevelObject::spriteOfFrame(const std::string& animationKey, int index) const
{
    const SpriteFrame* frame = spriteFrameFromAnimation(profile->animationForKey(animationKey), index);
    return Sprite::create(frame ? *frame : SpriteFrame{});
}

void LevelObject::animate(const std::string& key, int actionTag, bool isEndless)
{
    if (const Animation* animation = profile->animationForKey(key)) {
        const Action once = engine::animate(*animation);
        sprite->run(isEndless ? forever(once) : once, actionTag);
    }
}

void LevelObject::playSound(const std::string& key) const
{
    if (gameManager().isSoundOn)
        profile->playSound(key);
}

Node& LevelObject::objectsLayer() const
{
    LoomAssert(parent(),
               "Attempting to call getLevel() before the object has been added to the parent/child tree");
    return *parent();
}

Level& LevelObject::getLevel() const
{
    // The chain upwards is object, objects layer, tile map, level.
    const Node* tileMap = objectsLayer().parent();
    auto* level = dynamic_cast<Level*>(tileMap ? tileMap->parent() : nullptr);
    LoomAssert(level, "Level is null");
    return *level;
}

Player& LevelObject::getPlayer() const
{
    return Player::among(objectsLayer());
}

void LevelObject::addBodyToWorld(b2World& world, bool isStatic)
{
    b2BodyDef definition;
    definition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    definition.position = toMeters(position());
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = world.CreateBody(&definition);
}

void LevelObject::removeBodyFromWorld()
{
    // The pointer is cleared first, so a second call does nothing. Box2D forbids destroying a body
    // during a physics step, contact callbacks included.
    if (b2Body* removed = std::exchange(body, nullptr))
        removed->GetWorld()->DestroyBody(removed);
}

void LevelObject::addCircularFixtureToBody(float circleRadius)
{
    b2CircleShape circle;
    circle.m_radius = scale() * circleRadius;
    // At scale 2, a circleRadius of 0.5 gives a circle of 1 metre, and radius holds that metre in
    // pixels.
    radius = circle.m_radius * Skyloft::getPixelsPerMeter();
    createFixture(circle, true);
}

void LevelObject::addRectangularFixtureToBody(float halfWidth, float halfHeight, bool isSolid)
{
    b2PolygonShape box;
    box.SetAsBox(scale() * halfWidth, scale() * halfHeight);
    // The mean of the half sides stands in for a radius: 1 and 0.5 at scale 1 give 0.75 metres,
    // stored in pixels.
    radius = (halfWidth + halfHeight) / 2 * scale() * Skyloft::getPixelsPerMeter();
    createFixture(box, isSolid);
}

void LevelObject::createFixture(const b2Shape& shape, bool isSolid)
{
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = 1;
    definition.friction = kFriction;
    definition.restitution = kRestitution;
    definition.isSensor = !isSolid;
    definition.filter.categoryBits = isSolid ? kSolidCategory : kSensorCategory;
    body->CreateFixture(&definition);
    // Box2D recomputes the mass from the density when a fixture is added, so the fixed mass has to
    // be set after it.
    setMass(1);
}

void LevelObject::updateBody()
{
    if (!body)
        return;
    setPosition(toPoints(body->GetPosition()));
    // Box2D counts radians counter-clockwise, hence the minus sign.
    setRotation(-body->GetAngle() * kDegreesPerRadian);
}

float LevelObject::contactReach() const
{
    // A quarter of the sprite's height: 64 pixels at 32 pixels per metre give 0.5 metres.
    return sprite ? sprite->height() / Skyloft::getPixelsPerMeter() / 4 : 0;
}

void LevelObject::updateContacts()
{
    touchesBelow = touchesAbove = touchesSide = touchesObject = false;
    const float reach = contactReach();
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!edge->contact->IsEnabled() || !edge->contact->IsTouching())
            continue;
        const b2Vec2 offset = edge->other->GetPosition() - body->GetPosition();
        // Sideways distance is tested first. With a reach of 0.5, an offset of (0.2, -1) counts as
        // below, (0.6, -1) as side, and (0.2, 0.1) as none of the three.
        if (std::abs(offset.x) > reach)
            touchesSide = true;
        else if (offset.y > reach)
            touchesAbove = true;
        else if (offset.y < -reach)
            touchesBelow = true;
        if (ownerOf(*edge->other))
            touchesObject = true;
    }
}

Point LevelObject::getVelocity() const
{
    return body ? Point{body->GetLinearVelocity().x, body->GetLinearVelocity().y} : Point{};
}

void LevelObject::setVelocity(Point velocity)
{
    if (body)
        body->SetLinearVelocity({velocity.x, velocity.y});
}

void LevelObject::applyImpulse(Point impulse)
{
    if (body)
        body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void LevelObject::setMass(float kilograms)
{
    // Zero rotational inertia suits a body whose rotation is fixed.
    const b2MassData mass{kilograms, body->GetLocalCenter(), 0};
    body->SetMassData(&mass);
}

std::vector<b2Fixture*> LevelObject::fixtures() const
{
    std::vector<b2Fixture*> all;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        all.push_back(fixture);
    return all;
}

void LevelObject::setDensity(float density)
{
    for (b2Fixture* fixture : fixtures())
        fixture->SetDensity(density);
}

void LevelObject::setFriction(float friction)
{
    // Contacts that already exist keep the friction they were created with.
    for (b2Fixture* fixture : fixtures())
        fixture->SetFriction(friction);
}

void LevelObject::setRestitution(float restitution)
{
    for (b2Fixture* fixture : fixtures())
        fixture->SetRestitution(restitution);
}

bool LevelObject::isSolid() const
{
    const b2Fixture* first = body ? body->GetFixtureList() : nullptr;
    // Reads the category of the first fixture alone, which is enough while setIsSolid changes them
    // all together.
    return first && first->GetFilterData().categoryBits != kSensorCategory;
}

void LevelObject::setIsSolid(bool isSolid)
{
    for (b2Fixture* fixture : fixtures()) {
        b2Filter filter = fixture->GetFilterData();
        filter.categoryBits = isSolid ? kSolidCategory : kSensorCategory;
        filter.maskBits = isSolid ? kEverythingMask : kNonSolidMask;
        // Setting the filter also makes Box2D check existing contacts against it again.
        fixture->SetFilterData(filter);
    }
}

} // namespace lolly
