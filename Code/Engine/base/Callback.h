// A callback whose receiver may leave out the argument it has no use for.
#pragma once

#include <concepts>
#include <functional>

namespace engine {

template <class Argument>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Argument> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) : function(std::move(function)) {}

    template <std::invocable<> Function>
    Callback(Function plain) : function([plain = std::move(plain)](Argument) mutable { plain(); })
    {
    }

    /// An empty callback does nothing.
    void operator()(Argument argument) const
    {
        if (function)
            function(argument);
    }

private:
    std::function<void(Argument)> function;
};

} // namespace engine
