#pragma once
// Symbol visibility of the shared library.
#if defined(BRELMIX_BUILDING)
#define BRELMIX_API __attribute__((visibility("default")))
#else
#define BRELMIX_API
#endif
