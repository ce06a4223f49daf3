#include "levels/Level.h"

#include "LoomStrings.h"
#include "audio/Audio.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/GameManager.h"
#include "core/Skyloft.h"
#include "levels/Chest.h"
#include "levels/ControlsLayer.h"
#include "levels/HudLayer.h"
#include "levels/Key.h"
#include "levels/Lava.h"
#include "levels/LevelLayer.h"
#include "levels/Portal.h"
#include "levels/Star.h"

#include <algorithm>
#include <cmath>

namespace lolly {

namespace {

constexpr float kStepSeconds = 1.0f / 60;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr double kLongestCatchUpSeconds = 0.25;
constexpr double kTweenEndSeconds = 0.05;
constexpr const char* kUpdateTimer = "update";

/// Neighbouring tiles overlap, both as drawn and as felt, so that no seam shows or trips the player.
constexpr float kTileOverlap = 1.1f;
constexpr float kTileFriction = 0.3f;

struct ObjectKind {
    std::string_view type;
    LevelObject* (*create)();
    bool isStatic = true;
};

template <class Kind>
LevelObject* createObject()
{
    return make<Kind>();
}

constexpr ObjectKind kObjectKinds[] = {
    {"Player", createObject<Player>, false},
    {"Chest", createObject<Chest>},
    {"Key", createObject<Key>},
    {"Lava", createObject<Lava>},
    {"Star", createObject<Star>},
    {"Portal", createObject<Portal>},
};

Point truncated(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

Color darkened(Color color)
{
    const auto dark = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 32 / 255); };
    return {dark(color.r), dark(color.g), dark(color.b)};
}

void setLayerColor(TileLayer& layer, Color color)
{
    if (color == kBlack)
        return;
    layer.setColor(color);
    layer.setTileScale(kTileOverlap);
}

} // namespace

Level::Level(const std::string& mapFile)
{
    logLine("In Level Create: {}", mapFile);
    addBackdrop();
    loadMap(mapFile);
    setupCamera(LoomApp::centralize({}));
    objectsLayer = tileMap->add(Layer::create(), 1);
    parseMapProperties();
    colorLayer->setColor(darkened(mapColor));
    createPhysicalWorld();
    prepareLayers();
    addObjects();
    addAndRemoveObjects();
    connectPortals();
    startUpdates();
}

Level::~Level()
{
    addAndRemoveObjects();
    for (LevelObject* object : objects())
        object->removeBodyFromWorld();
}

void Level::addBackdrop()
{
    colorLayer = add(ColorLayer::create(kBlack, kOpaque), -3);
    colorLayer->setScale(4);
    background = add("background.png", director().windowSize().center(), -2);
    background->setMirrored(randomFraction() < 0.5f);
}

void Level::loadMap(const std::string& mapFile)
{
    logLine("FileName Later: {}", mapFile);
    tileMap = TileMap::create(mapFile);
    if (!tileMap)
        tileMap = TileMap::create(LevelLayer::resetCurrentLevel());
    LoomAssert(tileMap, "The default level cannot be loaded");
    add(tileMap);
    totalSize = {getMapSize().width * getTileSize().width, getMapSize().height * getTileSize().height};
}

void Level::parseMapProperties()
{
    const Value& properties = tileMap->properties();
    if (properties["music"].isText() && gameManager().isMusicOn)
        audio().playMusic(properties["music"].text(), false);

    std::vector<std::string> channels;
    split(properties["color"].text(), ',', channels);
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(leadingInt(channels[index])); };
    if (channels.size() >= 3)
        mapColor = {channel(0), channel(1), channel(2)};
}

void Level::createPhysicalWorld()
{
    world.SetGravity({0, Skyloft::getGravity()});
    world.SetContactListener(this);
}

void Level::prepareLayers()
{
    int layerCount = 0;
    for (TileLayer* layer : tileMap->layers())
        layer->setZOrder(prepareLayer(*layer, ++layerCount));
}

int Level::prepareLayer(TileLayer& layer, int defaultZ)
{
    setLayerColor(layer, mapColor);
    if (layer.properties()["solid"].toInt() == 1)
        createFixtures(layer);
    const Value& z = layer.properties()["z"];
    return z.isText() ? z.toInt() : defaultZ;
}

void Level::createFixtures(const TileLayer& layer)
{
    for (int row = 0; row < layer.rows(); ++row) {
        for (int column = 0; column < layer.columns(); ++column) {
            if (layer.hasTile(column, row))
                createRectangularFixture(layer, column, row);
        }
    }
}

void Level::createRectangularFixture(const TileLayer& layer, int column, int row)
{
    const Point halfTile = (getTileSize() * pointsPerMapPixel()).center();
    b2BodyDef body;
    body.position = toMeters(layer.positionOf(column, row) + halfTile);

    const b2Vec2 halfExtents = kTileOverlap * toMeters(halfTile);
    b2PolygonShape box;
    box.SetAsBox(halfExtents.x, halfExtents.y);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = kTileFriction;
    fixture.filter.categoryBits = kTileCategory;
    world.CreateBody(&body)->CreateFixture(&fixture);
}

void Level::addObjects()
{
    for (const TmxObjectGroup& group : tileMap->objectGroups()) {
        for (const Value& properties : group.objects) {
            const auto* kind = std::ranges::find(kObjectKinds, properties["type"].text(), &ObjectKind::type);
            if (kind != std::end(kObjectKinds))
                addObject(kind->create(), properties, kind->isStatic);
        }
    }
}

void Level::addObject(LevelObject* object, const Value& properties, bool isStatic)
{
    object->setProperties(properties);
    object->addBodyToWorld(world, isStatic);
    object->addFixturesToBody();
    objectsToAdd.emplace_back(object);
}

void Level::connectPortals()
{
    std::vector<Portal*> portals;
    for (LevelObject* object : objects()) {
        if (auto* portal = dynamic_cast<Portal*>(object))
            portals.push_back(portal);
    }
    for (Portal* portal : portals) {
        const auto exit =
            std::ranges::find_if(portals, [&](Portal* other) { return portal->leadsTo(*other); });
        portal->linkedPortal = exit == portals.end() ? nullptr : *exit;
    }
}

Player& Level::getPlayer() const
{
    return Player::among(*objectsLayer);
}

LevelLayer& Level::getLevelLayer() const
{
    return LevelLayer::parentOf(*this);
}

std::vector<LevelObject*> Level::objects() const
{
    std::vector<LevelObject*> all;
    for (const Ref<Node>& child : objectsLayer->children())
        all.push_back(static_cast<LevelObject*>(child.get()));
    return all;
}

LevelObject* Level::objectAt(Point point, const LevelObject& except, bool isSolid, float factor) const
{
    for (LevelObject* object : objects()) {
        const float reach = (object->getRadius() + except.getRadius()) * factor;
        if (object != &except && object->isSolid() == isSolid && object->distanceSQ(point) < reach * reach)
            return object;
    }
    return nullptr;
}

bool Level::isValidPosition(Point point, float radius) const
{
    return point.x - radius > 0 && point.x + radius < totalSize.width && point.y - radius > 0 &&
           point.y + radius < totalSize.height;
}

void Level::stopUpdates()
{
    unschedule(kUpdateTimer);
}

void Level::startUpdates()
{
    lastUpdateTime.reset();
    schedule(kUpdateTimer, kFrameSeconds, [this](float seconds) { update(seconds); });
}

void Level::update(float frameSeconds)
{
    const double now = LoomApp::getCurrentTimeInSeconds();
    if (std::exchange(foregroundCount, LoomApp::foregroundCount()) != LoomApp::foregroundCount())
        lastUpdateTime.reset();
    physicsAccumulator += std::clamp(now - lastUpdateTime.value_or(now), 0.0, kLongestCatchUpSeconds);
    lastUpdateTime = now;

    while (physicsAccumulator > kStepSeconds) {
        physicsAccumulator -= kStepSeconds;
        world.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        updateObjects(kStepSeconds);
    }

    if (!isComplete && isCameraTweening)
        moveCameraInTime(getPlayer().position(), frameSeconds);
    else if (!isComplete)
        moveCamera(getPlayer().position());
    if (touchEnded)
        touchPosition = {};
}

void Level::updateObjects(float seconds)
{
    for (LevelObject* object : objects()) {
        if (auto* chest = dynamic_cast<Chest*>(object); chest && !chest->isUnlocked && getPlayer().hasKey())
            chest->chestUnlocked();
        object->updateBody();
        if (!isComplete)
            object->update(seconds);
    }
    addAndRemoveObjects();
}

void Level::addAndRemoveObjects()
{
    for (LevelObject* object : objects()) {
        if (object->getRemoveOnUpdate()) {
            object->removeBodyFromWorld();
            object->removeFromParent();
        }
    }
    for (const Ref<LevelObject>& object : std::exchange(objectsToAdd, {}))
        objectsLayer->add(object.get(), object->zOrder());
}

void Level::BeginContact(b2Contact* contact)
{
    LevelObject* first = LevelObject::ownerOf(*contact->GetFixtureA()->GetBody());
    LevelObject* second = LevelObject::ownerOf(*contact->GetFixtureB()->GetBody());
    if (!contact->IsTouching() || !first || !second)
        return;
    if (!dynamic_cast<Player*>(first) && dynamic_cast<Player*>(second))
        std::swap(first, second);
    first->beginContact(*second, *contact);
}

void Level::completeLevel(bool isWon)
{
    if (std::exchange(isComplete, true))
        return;
    getLevelLayer().showLevelComplete(isWon);
    getPlayer().playSound(isWon ? "win" : "lose");
    if (isWon)
        LevelLayer::incrementCurrentLevel();
    cancelTouch();
}

void Level::loadNextLevel()
{
    if (auto* screen = dynamic_cast<LevelLayer*>(parent())) {
        screen->loadLevel(LevelLayer::getCurrentLevel());
        cancelTouch();
    }
}

void Level::cancelTouch()
{
    touchPosition = {};
    touchEnded = true;
}

void Level::setupCamera(Point offset)
{
    const Size sizeInPoints = totalSize * pointsPerMapPixel();
    cameraOffset = offset;
    cameraBounds = {offset,
                    {std::max(sizeInPoints.width - 2 * offset.x, 0.0f),
                     std::max(sizeInPoints.height - 2 * offset.y, 0.0f)}};
    cameraPosition = {};
}

void Level::moveCamera(Point target)
{
    if (const Point middle = LoomApp::centralize({}); middle != cameraOffset)
        setupCamera(middle);
    cameraPosition = cameraBounds.clamp(truncated(target)) - cameraOffset;
    animateParallax();

    LevelLayer& screen = getLevelLayer();
    screen.setCamera(cameraPosition);
    screen.moveFadeLayer(cameraPosition);
    screen.controlsLayer->setPosition(cameraPosition);
    screen.hudLayer->setPosition(cameraPosition);
}

void Level::startCameraTween(Point from, float seconds)
{
    cameraTweenFrom = from;
    cameraTweenTime = seconds;
    isCameraTweening = true;
}

void Level::moveCameraInTime(Point target, float seconds)
{
    cameraTweenFrom += (target - cameraTweenFrom) * std::min(seconds / cameraTweenTime, 1.0f);
    cameraTweenTime -= seconds;
    isCameraTweening = cameraTweenTime >= kTweenEndSeconds;
    moveCamera(cameraTweenFrom);
}

void Level::animateParallax()
{
    const Size window = director().windowSize();
    const Point middle = cameraPosition + cameraOffset;
    colorLayer->setPosition(middle - window.center());

    const auto lag = [](float place, float length) { return std::clamp(0.5f - place / length, -0.5f, 0.5f); };
    const Point shift{lag(middle.x, totalSize.width), lag(middle.y, totalSize.height)};
    background->setPosition(truncated(middle + shift * (background->height() - window.height) / 2));
}

} // namespace lolly
