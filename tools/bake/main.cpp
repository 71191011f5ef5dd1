/*
 * Runs one bake and turns its outcome into an exit code: 0 for success, 1 for an exception, 2 for
 * wrong usage.
 */
#include <cstdio>
#include <exception>
#include <filesystem>

#include "bake/baker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: vexmoor-bake CONTENT_DIR DATA_DIR\n", stderr);
    return 2;
  }
  try {
    Bake::BakeContent(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
