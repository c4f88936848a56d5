/*
 * Turns arbitrary bytes into a zero-terminated text and back. Encoding subtracts one offset from
 * every byte, stores that offset as the first byte of the text, and writes the three forbidden
 * values as two-byte escapes. SqlBinary keeps a single buffer with a flag for the form it holds,
 * and converts it when the other form is asked for.
 */
#include "comm/Db/SqlBinary.h"

#include "comm/Db/SqlReport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>

namespace velmira {
namespace {

constexpr unsigned char kEscape = 1;
constexpr unsigned char kQuote = '\'';
// These are written as kEscape followed by their position here, counted from 1.
constexpr std::array<unsigned char, 3> kEscaped = {0, kEscape, kQuote};

// Every byte is shifted down by an offset, chosen so that the fewest of them need escaping.
int bestOffset(const unsigned char* bytes, int count) {
    std::array<int, 256> occurrences{};
    for (int i = 0; i < count; ++i)
        ++occurrences[bytes[i]];

    int best = 1;
    int fewest = count;
    // Offset 0 is left out because decodeBinary takes it for a malformed text. The search ends
    // early once an offset needs no escapes.
    for (int offset = 1; offset < 256 && fewest > 0; ++offset) {
        int escapes = 0;
        // The bytes that the shift turns into 0, 1 or 39 are those equal to offset, offset + 1 and
        // offset + 39, modulo 256.
        for (const unsigned char escaped : kEscaped)
            escapes += occurrences[(offset + escaped) % 256];
        // The offset itself goes into the text unescaped, so it must not be a quote.
        if (offset != kQuote && escapes < fewest) {
            fewest = escapes;
            best = offset;
        }
    }
    return best;
}

} // namespace

int encodeBinary(const unsigned char* in, int count, unsigned char* out) {
    const int offset = count > 0 ? bestOffset(in, count) : 'x';
    int length = 0;
    out[length++] = static_cast<unsigned char>(offset);
    for (int i = 0; i < count; ++i) {
        // The subtraction wraps modulo 256. With offset 200, byte 200 becomes 0 and is written as
        // 1, 1; byte 239 becomes 39 and is written as 1, 3; byte 5 becomes 61 and is written as it
        // is.
        const auto shifted = static_cast<unsigned char>(in[i] - offset);
        const auto escaped = std::ranges::find(kEscaped, shifted);
        if (escaped == kEscaped.end()) {
            out[length++] = shifted;
        } else {
            out[length++] = kEscape;
            out[length++] = static_cast<unsigned char>(escaped - kEscaped.begin() + 1);
        }
    }
    out[length] = 0;
    return length;
}

int decodeBinary(const unsigned char* in, unsigned char* out) {
    const unsigned char offset = *in++;
    if (offset == 0)
        return -1;
    int length = 0;
    while (*in != 0) {
        unsigned char value = *in++;
        if (value == kEscape) {
            // A text that breaks off after an escape gives position 0 here and is rejected before
            // anything past its end is read.
            const std::size_t position = *in++;
            if (position < 1 || position > kEscaped.size())
                return -1;
            value = kEscaped[position - 1];
        }
        // At least two bytes have been read before the first is written, and each further write
        // follows a read, so decoding in place never overwrites unread text.
        out[length++] = static_cast<unsigned char>(value + offset);
    }
    return length;
}

void SqlBinary::setBinary(const unsigned char* bytes, int count) {
    if (unsigned char* buffer = allocBuffer(count))
        std::copy_n(bytes, count, buffer);
}

void SqlBinary::setEncoded(const unsigned char* text) {
    // The added one keeps the closing zero, at which decodeBinary stops.
    setBinary(text, static_cast<int>(std::strlen(reinterpret_cast<const char*>(text))) + 1);
    encoded_ = !buffer_.empty();
}

unsigned char* SqlBinary::allocBuffer(int count) {
    clear();
    try {
        // There are 254 usable offsets and each byte value needs an escape under three of them, so
        // the best offset costs at most 3 * count / 254 extra bytes. The offset and the closing
        // zero need room too; 254 bytes get 260.
        buffer_.resize(3 + 257 * static_cast<std::size_t>(count) / 254);
    } catch (const std::exception&) {
        sql::fail("Cannot allocate memory");
        return nullptr;
    }
    binaryLength_ = count;
    return buffer_.data();
}

const unsigned char* SqlBinary::getEncoded() {
    if (!encoded_) {
        // The bytes are copied out first because allocBuffer clears the buffer they lie in. A
        // length of -1 from a failed decoding counts as no bytes.
        const std::vector<unsigned char> bytes(buffer_.begin(), buffer_.begin() + std::max(binaryLength_, 0));
        const int count = static_cast<int>(bytes.size());
        if (unsigned char* buffer = allocBuffer(count)) {
            encodeBinary(bytes.data(), count, buffer);
            encoded_ = true;
        }
    }
    return buffer_.data();
}

const unsigned char* SqlBinary::getBinary() {
    if (encoded_) {
        binaryLength_ = decodeBinary(buffer_.data(), buffer_.data());
        encoded_ = false;
        if (binaryLength_ < 0)
            sql::fail("Cannot decode binary");
    }
    return buffer_.data();
}

int SqlBinary::getBinaryLength() {
    // Decoding has to come first: after setEncoded, binaryLength_ still counts the text and its
    // closing zero.
    getBinary();
    return binaryLength_;
}

} // namespace velmira
