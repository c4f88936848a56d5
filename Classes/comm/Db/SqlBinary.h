// Holds bytes either as they are or encoded as a text without zeros and quotes, fit for an SQL literal.
#pragma once

#include <vector>

namespace velmira {

/// Writes the encoding and a closing zero; returns its length without the zero.
/// `out` needs room for 3 + 257 * count / 254 bytes.
int encodeBinary(const unsigned char* in, int count, unsigned char* out);
/// Returns the number of bytes written, or -1 for a malformed text. `out` may be `in`.
int decodeBinary(const unsigned char* in, unsigned char* out);

class SqlBinary final {
public:
    void setBinary(const unsigned char* bytes, int count);
    void setEncoded(const unsigned char* text);
    /// Makes room for `count` bytes and their encoding, for the caller to fill. Null if there is no memory.
    unsigned char* allocBuffer(int count);
    void clear() { *this = {}; }

    /// Each converts the held value in place, so it spoils the pointer that the other returned.
    const unsigned char* getEncoded();
    const unsigned char* getBinary();
    /// -1 if the text given to `setEncoded` was malformed.
    int getBinaryLength();

private:
    std::vector<unsigned char> buffer_;
    int binaryLength_ = 0;
    bool encoded_ = false;
};

} // namespace velmira
