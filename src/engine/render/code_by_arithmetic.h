#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/vector_arithmetic.h"

namespace kerfu {

/// One piece of code built for each arithmetic, null where this build has none of it.
template <typename Code>
class CodeByArithmetic {
public:
    explicit CodeByArithmetic(std::array<const Code*, 4> codes) : codes(codes) {}

    /// Those that this build has and this processor runs, the narrowest first.
    std::vector<VectorArithmetic> Available() const {
        std::vector<VectorArithmetic> available;
        for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
            const auto arithmetic = static_cast<VectorArithmetic>(i);
            if (codes[i] && ProcessorRuns(arithmetic)) available.push_back(arithmetic);
        }
        return available;
    }

    /// Throws where this build has no such code or this processor can't run it.
    const Code& For(VectorArithmetic arithmetic, const char* work) const {
        const Code* code = codes.at(static_cast<size_t>(arithmetic));
        if (!code || !ProcessorRuns(arithmetic)) {
            throw std::invalid_argument(std::string("this build or processor can't ") + work +
                                        " with that arithmetic");
        }
        return *code;
    }

private:
    std::array<const Code*, 4> codes;
};

}  // namespace kerfu
