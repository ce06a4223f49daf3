/*
 * Turns a property list asset into a tree of Value objects. parse() descends through the XML and
 * throws on an element it does not expect; loadPropertyList() catches that, logs it and returns
 * the null value, so a half-read tree never gets out. The accessors answer a wrong kind or an
 * absent key with a shared empty object, which lets lookups be chained without checks.
 */
#include "files/PropertyList.h"

#include "base/Log.h"
#include "base/Text.h"
#include "files/Files.h"
#include "files/XmlAsset.h"

namespace engine {
namespace {

// Bounds the recursion of parse(). The outermost value has depth 0, so 65 levels pass.
constexpr int kDeepestNesting = 64;

template <class T, class Variant>
const T& heldOrEmpty(const Variant& content)
{
    // Static because callers get a reference to it.
    static const T empty;
    const T* held = std::get_if<T>(&content);
    return held ? *held : empty;
}

Value parse(pugi::xml_node element, int depth)
{
    if (depth > kDeepestNesting)
        throw std::runtime_error("nested too deeply");

    const std::string_view kind = element.name();
    if (kind == "string" || kind == "integer" || kind == "real")
        return element.child_value();
    // A boolean is kept as its element's name, the text "true" or "false".
    if (kind == "true" || kind == "false")
        return element.name();
    if (kind == "array") {
        Value::Array array;
        for (const pugi::xml_node child : element)
            array.push_back(parse(child, depth + 1));
        return array;
    }
    if (kind == "dict") {
        Value::Dictionary dictionary;
        // Keys and values are siblings in turn, hence the step of two. A last key without a value
        // hands parse() a null node, whose empty name makes it throw.
        for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key")
                throw std::runtime_error("a value without a key");
            dictionary.emplace_back(key.child_value(), parse(key.next_sibling(), depth + 1));
        }
        return dictionary;
    }
    throw std::runtime_error(fmt::format("expected a value, found <{}>", kind));
}

} // namespace

const std::string& Value::text() const
{
    return heldOrEmpty<std::string>(content);
}

const Value::Array& Value::array() const
{
    return heldOrEmpty<Array>(content);
}

const Value::Dictionary& Value::dictionary() const
{
    return heldOrEmpty<Dictionary>(content);
}

int Value::toInt() const
{
    return leadingInt(text());
}

float Value::toFloat() const
{
    return leadingFloat(text());
}

const Value& Value::operator[](std::string_view key) const
{
    static const Value null;
    // For a key that occurs twice, the first entry wins.
    for (const auto& [name, value] : dictionary())
        if (name == key)
            return value;
    return null;
}

Value loadPropertyList(const std::string& path)
{
    const auto fullPath = files().require(path);
    if (!fullPath)
        return {};
    try {
        pugi::xml_document document;
        // The tree copies its texts, so nothing points into the document once it is destroyed.
        return parse(loadXmlRoot(document, *fullPath, "plist").first_child(), 0);
    } catch (const std::runtime_error& error) {
        logError("Cannot read the property list {}: {}", path, error.what());
        return {};
    }
}

} // namespace engine
