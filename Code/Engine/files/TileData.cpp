/*
 * Turns the text of a layer into 32-bit cells. CSV is read straight into cells, while base64 first
 * becomes bytes, which are inflated if they are packed and then joined in fours. decodeTileData()
 * chooses the path and checks the number of cells at the end, so the readers before it need not.
 */
#include "files/TileData.h"

#include <zlib.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;
using Cells = std::vector<std::uint32_t>;

Cells readCsv(std::string_view text)
{
    Cells cells;
    // Runs of separators count as one and trailing ones end the loop, so "1,,2," gives two cells.
    while (text.find_first_not_of(", \t\r\n") != std::string_view::npos) {
        text.remove_prefix(text.find_first_not_of(", \t\r\n"));
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), cells.emplace_back());
        if (error != std::errc())
            throw std::runtime_error("a cell is not a number");
        text.remove_prefix(end - text.data());
    }
    return cells;
}

Bytes readBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        // Skips line breaks, indentation and the "=" padding.
        if (digit == std::string_view::npos)
            continue;
        // A byte is taken out as soon as eight bits are waiting. "AQ==" holds the digits 0 and 16,
        // twelve bits: the upper eight give the byte 1 and the last four are dropped.
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(bits >> bitCount & 0xff);
        }
    }
    return bytes;
}

Bytes unpack(Bytes packed, std::size_t size)
{
    // Adding 32 makes zlib tell the two formats apart by their headers.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    // The buffer has the expected size and never grows. Data that unpacks to more cannot reach
    // Z_STREAM_END and is refused; data that unpacks to less fails the count in decodeTileData().
    Bytes bytes(size);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(size)};
    const bool isWhole =
        inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    // Comes before the throw, so that zlib's memory is released on failure too.
    inflateEnd(&stream);
    if (!isWhole)
        throw std::runtime_error("a packed layer is damaged");
    return bytes;
}

Cells fromLittleEndian(const Bytes& bytes)
{
    Cells cells(bytes.size() / 4);
    // Shifting makes the result independent of the machine's byte order: the bytes 1, 2, 0, 0 give
    // 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < cells.size() * 4; ++i)
        cells[i / 4] |= std::uint32_t{bytes[i]} << i % 4 * 8;
    return cells;
}

} // namespace

Cells decodeTileData(std::string_view text, std::string_view encoding, std::string_view compression,
                     std::size_t count)
{
    Cells cells;
    if (encoding == "csv")
        cells = readCsv(text);
    else if (encoding == "base64" && compression.empty())
        cells = fromLittleEndian(readBase64(text));
    else if (encoding == "base64" && (compression == "zlib" || compression == "gzip"))
        cells = fromLittleEndian(unpack(readBase64(text), count * 4));
    else
        throw std::runtime_error("a layer is neither CSV nor base64 with zlib or gzip");

    if (cells.size() != count)
        throw std::runtime_error("a layer has " + std::to_string(cells.size()) + " cells, not " +
                                 std::to_string(count));
    return cells;
}

} // namespace engine
