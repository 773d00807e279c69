#pragma once

namespace kerfu {

/// The processor's instructions that a picture's arithmetic in memory may use, each wider than the
/// one before: plain code for any processor, and vectors of 16, 32 or 64 bytes. Each way that
/// offers them gives the same picture with all of them.
enum class VectorArithmetic { Plain, Sse2, Avx2, Avx512 };

/// Whether this processor runs code built for those instructions.
bool ProcessorRuns(VectorArithmetic arithmetic);

}  // namespace kerfu
