#pragma once

#include <cstddef>

/// How often the calling thread has used `operator new`, which this program replaces.
std::size_t AllocationCount();
