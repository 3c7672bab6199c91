#pragma once
// Symbol visibility of the shared library.
// Not included directly: every public header that exports a name includes it.
#if defined(BRELMIX_BUILDING)
#define BRELMIX_API __attribute__((visibility("default")))
#else
#define BRELMIX_API
#endif
