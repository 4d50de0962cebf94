/*
 * Builds one sheet line per memory, in index order, from the ten stored values.
 */
#include "MemoriesModel.h"

#include "UseKeys.h"

namespace cambist {

std::vector<MemoryLine> memoryLines(const std::array<double, 10>& memories) {
    std::vector<MemoryLine> lines;
    lines.reserve(memories.size());
    for (std::size_t k = 0; k < memories.size(); ++k) {
        const std::string digit = std::to_string(k);
        // Index 3 gives the name "M3" and the clear keys "memoryClearOne:3".
        lines.push_back({"M" + digit, memories[k], useKeys(memories[k]), "memoryClearOne:" + digit});
    }
    return lines;
}

}  // namespace cambist
