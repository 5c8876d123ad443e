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
}

}  // namespace platform
