/* Loaded into the game by tools/bench (LD_PRELOAD) to time it in a real window: appends the time
 * of each presented frame, in seconds of the monotonic clock, to the file named by
 * KERFU_FRAME_LOG. The game's own frame cap stays: the bench counts the work, not the wait. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_GL_SwapWindow(void* window) {
    static void (*present)(void*);
    static int log = -2;
    if (!present) present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    present(window);
    if (log == -2) {
        const char* path = getenv("KERFU_FRAME_LOG");
        log = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (log < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(log, "%ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
}
