#include "base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& framePool()
{
    // Never destroyed: a singleton may still let go of its nodes while the process exits.
    static auto* pool = new std::vector<Ref<Object>>;
    return *pool;
}

} // namespace

void Object::release()
{
    if (--references == 0)
        delete this;
}

void keepUntilFrameEnds(Object* object)
{
    framePool().emplace_back(object);
}

void drainFramePool()
{
    // A destructor may put more objects into the pool.
    while (!framePool().empty())
        std::exchange(framePool(), {});
}

} // namespace engine
