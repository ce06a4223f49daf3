// Property lists: trees of text, arrays and dictionaries. Every scalar is kept as its text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    using Array = std::vector<Value>;
    /// In file order.
    using Dictionary = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::string text) : content(std::move(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(Array array) : content(std::move(array)) {}
    Value(Dictionary dictionary) : content(std::move(dictionary)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content); }
    bool isText() const { return std::holds_alternative<std::string>(content); }
    bool isArray() const { return std::holds_alternative<Array>(content); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(content); }

    /// Each is empty, or 0, for a value of another kind.
    const std::string& text() const;
    const Array& array() const;
    const Dictionary& dictionary() const;
    int toInt() const;
    float toFloat() const;

    /// The entry of a dictionary; the null value when there is none.
    const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, std::string, Array, Dictionary> content;
};

/// Reads an asset. A missing or malformed one is reported and gives the null value.
Value loadPropertyList(const std::string& path);

} // namespace engine
