#include "bridge/jni/library.h"

#include "bridge/engine_services.h"
#include "bridge/jni/jni_side.h"

namespace java {
namespace {

struct Library {
    JavaVM& vm;
    engine::Application::DelegateFactory makeDelegate;
    Plugins plugins;
    Keyboard keyboard;
};

// Never destroyed, since Java's threads outlive the library's statics.
Library* library = nullptr;

}  // namespace

jint onLibraryLoad(JavaVM& vm, engine::Application::DelegateFactory makeDelegate) {
    library = new Library{.vm = vm, .makeDelegate = std::move(makeDelegate)};
    engine::setKeyboard(&library->keyboard);
    engine::plugins::setHost(&library->plugins);
    return kJniVersion;
}

JavaVM& vm() {
    return library->vm;
}

const engine::Application::DelegateFactory& delegateFactory() {
    return library->makeDelegate;
}

}  // namespace java
