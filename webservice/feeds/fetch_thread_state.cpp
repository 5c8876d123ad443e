/*
 * Both flags start IDLE, so the first due period starts a worker.
 */
#include "webservice/feeds/fetch_thread_state.h"

FetchFlag CommentaryThreadState{FETCH_IDLE};
FetchFlag AdBoxThreadState{FETCH_IDLE};
