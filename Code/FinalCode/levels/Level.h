// The world of one level: its map, physics, objects and camera. Docs/levels.md says what a map holds.
#pragma once

#include "levels/LevelObject.h"
#include "widgets/TileMap.h"

namespace lolly {

class LevelLayer;

class Level : public Node, private b2ContactListener {
public:
    /// A map that cannot be loaded gives way to the default one.
    explicit Level(const std::string& mapFile);
    ~Level() override;

    Player& getPlayer() const;
    LevelLayer& getLevelLayer() const;
    /// In drawing order.
    std::vector<LevelObject*> objects() const;
    /// The first other object, solid or not as asked, that `except` would overlap at the point.
    /// `factor` scales both their radii.
    LevelObject* objectAt(Point point, const LevelObject& except, bool isSolid, float factor) const;
    /// Gives the object its profile and body. It joins the level after the next physics step.
    void addObject(LevelObject* object, const Value& properties, bool isStatic);

    /// In tiles.
    Size getMapSize() const { return tileMap->mapSize(); }
    /// These three work in the map's pixels.
    Size getTileSize() const { return tileMap->tileSize(); }
    Size getTotalSize() const { return totalSize; }
    bool isValidPosition(Point point, float radius) const;
    static void fixLayerTiles(TileLayer& layer) { layer.spreadTiles(2); }

    /// The time between these two is not simulated.
    void stopUpdates();
    void startUpdates();
    /// Only the first call counts.
    void completeLevel(bool isWon);
    bool hasEnded() const { return isComplete; }
    void loadNextLevel();

    /// The level's point at the lower left of the screen.
    Point getCameraPosition() const { return cameraPosition; }
    /// Centres the screen on the target, as far as the map's edges allow.
    void moveCamera(Point target);
    /// Makes the camera glide to the player instead of jumping there.
    void startCameraTween(Point from, float seconds);

    /// The latest finger on the screen, in window points; zero when there is none.
    Point getTouchPosition() const { return touchPosition; }
    void setTouchPosition(Point point) { touchPosition = point; }
    bool getTouchEnded() const { return touchEnded; }
    void setTouchEnded(bool hasEnded) { touchEnded = hasEnded; }
    void cancelTouch();

private:
    void addBackdrop();
    void loadMap(const std::string& mapFile);
    void parseMapProperties();
    void createPhysicalWorld();
    void prepareLayers();
    /// Returns the layer's place in the drawing order.
    int prepareLayer(TileLayer& layer, int defaultZ);
    void createFixtures(const TileLayer& layer);
    void createRectangularFixture(const TileLayer& layer, int column, int row);
    void addObjects();
    void connectPortals();

    void update(float frameSeconds);
    void updateObjects(float seconds);
    void addAndRemoveObjects();
    void BeginContact(b2Contact* contact) override;

    void setupCamera(Point offset);
    void moveCameraInTime(Point target, float seconds);
    void animateParallax();

    b2World world{b2Vec2_zero};
    TileMap* tileMap = nullptr;
    Layer* objectsLayer = nullptr;
    ColorLayer* colorLayer = nullptr;
    Sprite* background = nullptr;
    Color mapColor = kBlack;
    Size totalSize;
    std::vector<Ref<LevelObject>> objectsToAdd;

    /// Wall-clock seconds that have passed and are not simulated yet.
    double physicsAccumulator = 0;
    std::optional<double> lastUpdateTime;
    int foregroundCount = 0;
    bool isComplete = false;

    /// Where the middle of the screen may be.
    Rect cameraBounds;
    Point cameraOffset;
    Point cameraPosition;
    bool isCameraTweening = false;
    Point cameraTweenFrom;
    float cameraTweenTime = 0;

    Point touchPosition;
    bool touchEnded = false;
};

} // namespace lolly
