// The shared library's entry, on the thread that loads it.

#include "app/entry.h"
#include "bridge/jni/library.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return java::onLibraryLoad(*vm, createAppDelegate);
}
