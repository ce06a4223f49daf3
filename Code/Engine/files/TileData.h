// The encodings of a TMX layer's cells.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Reads CSV, or base64 that may be packed with zlib or gzip.
/// Throws std::runtime_error unless that gives exactly `count` cells.
std::vector<std::uint32_t> decodeTileData(std::string_view text, std::string_view encoding,
                                          std::string_view compression, std::size_t count);

} // namespace engine
