/*
 * Runs produce once with a writer that counts every byte but keeps only those from offset
 * `unchanged` on, so that only the changed tail is held in memory.
 */
#include "ChangedTail.h"

namespace mirtaz {

std::optional<std::string> ChangedTail(std::uint64_t unchanged,
                                       const std::function<bool(const ByteWrite&)>& produce) {
    std::string tail;
    std::uint64_t produced = 0;
    const bool ready = produce([&](const char* data, std::size_t size) {
        const std::uint64_t end = produced + size;
        if (end > unchanged) {
            // A write that straddles the offset keeps its later part: produced 10, size 8,
            // unchanged 14 gives skip 4 and appends 4 bytes.
            const std::uint64_t skip = produced < unchanged ? unchanged - produced : 0;
            tail.append(data + skip, size - static_cast<std::size_t>(skip));
        }
        produced = end;
        return true;
    });
    if (!ready || produced < unchanged) {
        return std::nullopt;
    }
    return tail;
}

} // namespace mirtaz
