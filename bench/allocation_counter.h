#pragma once

namespace convoy::bench {

// Every allocation the benchmark program has made so far, through the one replaced operator new.
long long AllocationCount();

}  // namespace convoy::bench
