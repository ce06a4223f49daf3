// The root of what the director shows, and the base that makes a layer class a screen.
#pragma once

#include "scene/Layer.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create(Layer* screen) { return make<Scene>(screen); }
    explicit Scene(Layer* screen);

    Layer& screen() const { return *screenLayer; }

private:
    Ref<Layer> screenLayer;
};

/// `class Shop : public Screen<Shop, Base>` gives Shop its create() and scene().
template <class Self, class Base = Layer>
class Screen : public Base {
public:
    using Base::Base;

    static Self* create() { return make<Self>(); }
    static Scene* scene() { return Scene::create(create()); }
};

} // namespace engine
