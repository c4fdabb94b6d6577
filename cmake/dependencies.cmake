# The installed libraries, each as a target: PkgConfig::<name>, Threads::Threads, JNI::JNI,
# GTest::gtest and benchmark::benchmark. GLM and Boost.Container are headers only.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

foreach(package zlib minizip tinyxml jsoncpp libcurl libcrypto glesv2 egl freetype2
                sdl2 SDL2_image SDL2_mixer cpp-httplib)
  pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
endforeach()

if(NOT DEFINED JAVA_HOME AND EXISTS /usr/lib/jvm/default-java)
  set(JAVA_HOME /usr/lib/jvm/default-java)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
