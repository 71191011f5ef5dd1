#include <cstdint>

#include "fuzz/mutation.h"
#include "fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

// An exception that leaves here ends the process, which libFuzzer reports as a finding.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  Fuzz::Feed(VEXMOOR_FUZZ_TARGET, {data, size});
  return 0;
}

// Half of the mutations are libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  return Fuzz::Mutate({data, size}, seed).copy(data, maxSize);
}
