#pragma once
// A property a fuzz target checks beyond "does not crash": a broken one aborts, so both libFuzzer and the
// replay test report it with the input that caused it.
#include <cstdio>
#include <cstdlib>

#define LW_FUZZ_CHECK(cond)                                                                  \
  do {                                                                                       \
    if (!(cond)) {                                                                           \
      std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #cond);     \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)
