// What the shared library knows from the moment it is loaded.
#pragma once

#include <jni.h>

#include "engine/app/application.h"

namespace java {

// The body of JNI_OnLoad: keeps the VM, and what makes the app's delegate at the first surface. Returns the JNI
// version.
jint onLibraryLoad(JavaVM& vm, engine::Application::DelegateFactory makeDelegate);

// Valid after onLibraryLoad.
JavaVM& vm();
const engine::Application::DelegateFactory& delegateFactory();

}  // namespace java
