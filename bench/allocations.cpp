/*
 * Replaces the program's operator new with one that takes memory from malloc and adds each call to
 * a counter kept apart for each thread.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t s_allocations = 0;

}  // namespace

std::uint64_t Bench::AllocationCount() { return s_allocations; }

void* operator new(std::size_t size) {
  ++s_allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
