// Anything that a map places in a level: a node with a profile, a sprite and a physics body.
#pragma once

#include "Engine.h"
#include "LoomProfile.h"
#include "levels/LevelSupport.h"

namespace lolly {

class Level;
class Player;

class LevelObject : public Node {
public:
    /// Null for a tile's body.
    static LevelObject* ownerOf(b2Body& body);

    /// Names the object's profile too.
    virtual std::string className() const { return "LevelObject"; }

    /// The steps that build an object, in order. `properties` are those of the map's object.
    virtual void setProperties(const Value& properties);
    virtual void addBodyToWorld(b2World& world, bool isStatic);
    virtual void addFixturesToBody() {}
    /// The level calls this when it lets go of the object, which may outlive the world.
    void removeBodyFromWorld();

    /// Once for each physics step, after the node has followed its body.
    virtual void update(float) { updateContacts(); }
    void updateBody();

    /// These two are called in the middle of a physics step, when no body may be moved, made or destroyed.
    virtual void beginContact(LevelObject&, b2Contact&) {}
    virtual void attackedBy(LevelObject&) {}

    /// Takes effect after the current physics step.
    void removeFromLevel() { removeOnUpdate = true; }
    bool getRemoveOnUpdate() const { return removeOnUpdate; }

    Level& getLevel() const;
    Player& getPlayer() const;
    Sprite* getSprite() const { return sprite; }
    void animate(const std::string& key, int actionTag, bool isEndless);
    void pointToward(Point point) { sprite->setMirrored(point.x < position().x); }
    /// A sound of the profile, if the sound switch is on.
    void playSound(const std::string& key) const;

    /// In points.
    float getRadius() const { return radius; }
    void setRadius(float points) { radius = points; }
    float distanceSQ(Point point) const { return (point - position()).lengthSquared(); }

    /// Lengths are metres from here on.
    b2Vec2 bodyPosition() const { return body->GetPosition(); }
    Point getVelocity() const;
    void setVelocity(Point velocity);
    void applyImpulse(Point impulse);
    void setMass(float kilograms);
    void setDensity(float density);
    void setFriction(float friction);
    void setRestitution(float restitution);
    bool isSolid() const;
    /// An object that is not solid meets the player no more.
    void setIsSolid(bool isSolid);

    bool touchesBelow = false;
    bool touchesAbove = false;
    bool touchesSide = false;
    bool touchesObject = false;

protected:
    virtual std::string profileName() const { return className(); }
    virtual void addSprite() {}
    /// Shows nothing when the profile lacks the frame.
    Sprite* spriteOfFrame(const std::string& animationKey, int index) const;

    /// Sizes are in metres at scale 1.
    void addCircularFixtureToBody(float circleRadius);
    void addRectangularFixtureToBody(float halfWidth, float halfHeight, bool isSolid);
    /// How far off, in metres, another body's centre must lie to count as beside, above or below.
    float contactReach() const;

    Sprite* sprite = nullptr;
    std::shared_ptr<const LoomProfile> profile = std::make_shared<LoomProfile>();
    b2Body* body = nullptr;

private:
    bool loadProfile(const std::string& name);
    void updateContacts();
    void createFixture(const b2Shape& shape, bool isSolid);
    std::vector<b2Fixture*> fixtures() const;
    Node& objectsLayer() const;

    float radius = 0;
    bool removeOnUpdate = false;
};

} // namespace lolly
