/* Loaded into a game by tools/bench (LD_PRELOAD) to time it in a real window: appends the time
 * of each presented frame, in seconds of the monotonic clock, to the file named by
 * KERFU_FRAME_LOG. The game's own frame cap stays: the bench counts the work, not the wait.
 * The peer that the bench plays beside ours presents through GLX itself, looks for its home in
 * the password file and holds its frames to a rate of its own; this lets it do none of that. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static void note_frame(void) {
    static int log = -2;
    if (log == -2) {
        const char* path = getenv("KERFU_FRAME_LOG");
        log = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }
    if (log < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(log, "%ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
}

/* SDL opens GLX itself and calls it through its own pointers, so an SDL game passes only here. */
void SDL_GL_SwapWindow(void* window) {
    static void (*present)(void*);
    if (!present) present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    present(window);
    note_frame();
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    static void (*present)(void*, unsigned long);
    if (!present) present = (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
    present(display, drawable);
    note_frame();
}

/* The peer's window library's frame limit (sf::Window::setFramerateLimit): none. */
void _ZN2sf6Window17setFramerateLimitEj(void* window, unsigned limit) {
    (void)window;
    (void)limit;
}

/* The peer keeps its files under the home of the password file; this one keeps them in $HOME. */
struct passwd* getpwuid(uid_t user) {
    static struct passwd* (*look_up)(uid_t);
    if (!look_up) look_up = (struct passwd * (*)(uid_t)) dlsym(RTLD_NEXT, "getpwuid");
    struct passwd* entry = look_up(user);
    if (entry && getenv("HOME")) entry->pw_dir = getenv("HOME");
    return entry;
}
