#include "platform/allocator_settings.h"

#include <malloc.h>

namespace platform {

void ChooseAllocatorSettings() {
  // One heap for every thread. The picture decoder's worker, the feed threads
  // and the renderer's threads would each get a heap of their own, and memory
  // freed in one is never reused by the others: the decoded pictures alone
  // left some 30 MB resident in the decoder's heap for the whole run. The
  // threads allocate little while they run, so sharing costs no speed.
  mallopt(M_ARENA_MAX, 1);
  // Small blocks are merged with their free neighbours when they are freed.
  // Kept apart in the fast lists instead, the tens of thousands that a
  // rebuild of the planets frees are all merged at the next large request,
  // and the rebuild grows faster than the number of stocks.
  mallopt(M_MXFAST, 0);
}

void ReleaseFreedMemory() { malloc_trim(0); }

}  // namespace platform
