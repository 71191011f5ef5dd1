#include <cstddef>
#include <functional>

#include "fuzz/mutation.h"
#include "fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

// An exception that leaves here ends the process, which libFuzzer reports as a finding.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // A launch costs as much as hundreds of readings, so only some inputs get one; always the same.
  constexpr std::size_t s_acceptedPerLaunch = 32, s_refusedPerLaunch = 512;
  const std::string_view input(data, size);
  const Fuzz::Target& target = Fuzz::FindTarget(VEXMOOR_FUZZ_TARGET);
  const std::size_t period = target.Read(input) ? s_acceptedPerLaunch : s_refusedPerLaunch;
  if (std::hash<std::string_view>()(input) % period == 0) target.Launch(input);
  return 0;
}

// Half of the mutations are libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  return Fuzz::Mutate({data, size}, seed).copy(data, maxSize);
}
