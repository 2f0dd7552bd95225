#pragma once

#include <random>
#include <string>
#include <vector>

namespace vantry {

/// `count` damaged copies of `text`, the same for the same seed: a byte changed, a run cut out or repeated, a
/// stranger's byte or a quote put in, or the end lost, one to three times over, as a torn write, a worn disk or a
/// hostile peer might leave it.
inline std::vector<std::string> Mutations(const std::string& text, int count, unsigned seed = 1) {
    static constexpr std::string_view kStrangers = "\"'\\{}[]:,_-.0123456789eE\n\t\x7f\xff\xc3";
    std::mt19937 random(seed);
    const auto below = [&](std::size_t limit) { return limit == 0 ? 0 : random() % limit; };
    std::vector<std::string> mutants;
    while (static_cast<int>(mutants.size()) < count) {
        std::string mutant = text;
        for (int damage = 1 + static_cast<int>(below(3)); damage > 0; --damage) {
            const std::size_t at = below(mutant.size() + 1);
            const std::size_t length = 1 + below(std::min<std::size_t>(12, mutant.size() - at + 1));
            switch (below(6)) {
                case 0:
                    if (at < mutant.size()) mutant[at] = static_cast<char>(random());
                    break;
                case 1:
                    mutant.erase(at, length);
                    break;
                case 2:
                    mutant.insert(at, mutant.substr(at, length));
                    break;
                case 3:
                    mutant.insert(at, 1, kStrangers[below(kStrangers.size())]);
                    break;
                case 4:
                    mutant.resize(at);
                    break;
                default:
                    if (at < mutant.size()) mutant[at] = kStrangers[below(kStrangers.size())];
                    break;
            }
        }
        if (mutant != text) mutants.push_back(std::move(mutant));
    }
    return mutants;
}

}  // namespace vantry
