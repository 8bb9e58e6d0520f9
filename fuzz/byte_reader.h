#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace pixmora::fuzz {

// Reads a fuzzer input from the front, one field after the other. Past the
// end every byte reads as zero, so that any input decodes to something.
class ByteReader
{
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }

    std::uint8_t Byte()
    {
        std::uint8_t byte = 0;
        Copy(&byte, 1);
        return byte;
    }

    // The next sizeof(T) bytes as a T in the machine's byte order; for a double
    // that is any bit pattern, infinities and not-a-number included.
    template <typename T> T Raw()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        Copy(&value, sizeof value);
        return value;
    }

    // A length byte, then that many bytes (fewer when the input ends first).
    std::string Text()
    {
        const std::size_t length = std::min<std::size_t>(Byte(), size_ - pos_);
        if (length == 0) {
            return {};
        }
        std::string text(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return text;
    }

private:
    void Copy(void* target, std::size_t wanted)
    {
        const std::size_t count = std::min(wanted, size_ - pos_);
        if (count > 0) {
            std::memcpy(target, data_ + pos_, count);
        }
        pos_ += count;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace pixmora::fuzz
