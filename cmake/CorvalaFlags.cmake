# Compiler flags shared by every target of the project. The options are plain lists (no generator expressions)
# because the precompiled header (CorvalaPch.cmake) must be built with exactly the same ones.
set(CORVALA_OPTIONS
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Wno-deprecated-declarations
  -fwrapv -ffp-contract=off)
set(CORVALA_LINK_OPTIONS)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Objects come from a cache that every checkout shares: they record no build folder. (Source names in their
  # debug lines are still those of the checkout that compiled them.)
  list(APPEND CORVALA_OPTIONS -Wno-unused-private-field -fdebug-compilation-dir=.)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(APPEND CORVALA_OPTIONS -gline-tables-only)
  endif()
endif()
if(CORVALA_WERROR)
  list(APPEND CORVALA_OPTIONS -Werror)
endif()
if(CORVALA_SANITIZE)
  list(APPEND CORVALA_OPTIONS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  list(APPEND CORVALA_LINK_OPTIONS -fsanitize=address,undefined)
endif()
# A layer linked whole into each of some eighty test programs makes each as large as the game: 35 GB under the
# sanitizers, 13 GB without. Test programs load each layer as one shared library instead, which needs
# position-independent objects.
option(CORVALA_SHARED_LAYERS "Test and fuzz replay programs load the layers as shared libraries" ON)
if(CORVALA_SHARED_LAYERS)
  # Named in the options too, which the precompiled header is built with.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  list(APPEND CORVALA_OPTIONS -fPIC)
endif()
option(CORVALA_FUZZ "Build the fuzz targets as libFuzzer programs, with the sanitizers" OFF)
if(CORVALA_FUZZ)
  # Coverage only where outside input is read (tools/fuzz/coverage.txt); the sanitizers everywhere. The list's
  # digest is part of the options, so that cached objects built with another list are not taken.
  set(coverage_list ${CMAKE_SOURCE_DIR}/tools/fuzz/coverage.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${coverage_list})
  file(MD5 ${coverage_list} coverage_digest)
  list(APPEND CORVALA_OPTIONS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -fsanitize-coverage-allowlist=${coverage_list}
       -DCORVALA_FUZZ_COVERAGE=${coverage_digest})
  list(APPEND CORVALA_LINK_OPTIONS -fsanitize=address,undefined)
endif()
option(CORVALA_TSAN "Build with the thread sanitizer" OFF)
if(CORVALA_TSAN)
  list(APPEND CORVALA_OPTIONS -fsanitize=thread -fno-omit-frame-pointer)
  list(APPEND CORVALA_LINK_OPTIONS -fsanitize=thread)
endif()
find_program(MOLD mold)
if(MOLD)
  list(APPEND CORVALA_LINK_OPTIONS -fuse-ld=mold)
endif()
# An optimised program keeps only the code it reaches, and one copy of functions whose code is the same and whose
# address nothing compares (the many instantiations of a template over types of one layout). The loader and the
# first calls read the program's code in large runs, so what is left out is also memory the client never holds.
# The development and fuzz builds keep every function, and their compiled objects, as they were.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT CORVALA_FUZZ)
  list(APPEND CORVALA_OPTIONS -ffunction-sections -fdata-sections)
  list(APPEND CORVALA_LINK_OPTIONS -Wl,--gc-sections)
  if(MOLD)
    list(APPEND CORVALA_LINK_OPTIONS -Wl,--icf=safe)
  endif()
endif()
# A change to one screen rebuilds the feature layer's library. Its archive is thin, listing its objects where
# they lie instead of copying some 700 MB of them into it, and the test programs that load the layer as a shared
# library (CORVALA_SHARED_LAYERS) are not linked again when only that library changed: they load it when they run.
# Every program links with mold, which reads the members' own symbols and needs no index of them: writing one
# read all 700 objects of the feature layer again, 1.3 s of the 1.4 s that the archive took.
if(CMAKE_AR MATCHES "llvm-ar")
  set(no_index "")
  if(MOLD)
    set(no_index S)
  endif()
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT${no_index} <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT${no_index} <TARGET> <LINK_FLAGS> <OBJECTS>")
    if(MOLD)
      set(CMAKE_${lang}_ARCHIVE_FINISH "")
    endif()
  endforeach()
endif()
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The checkout's own path stays off the compile lines (see CorvalaDirs.h): one small generated file holds it.
set(CORVALA_DIRS_SOURCE ${CMAKE_BINARY_DIR}/gen/CorvalaSourceDir.cpp)
file(CONFIGURE OUTPUT ${CORVALA_DIRS_SOURCE} CONTENT
  "extern \"C\" const char* corvala_source_dir(void) { return \"${CMAKE_SOURCE_DIR}\"; }\n")
add_library(corvala_dirs STATIC ${CORVALA_DIRS_SOURCE} ${CMAKE_SOURCE_DIR}/cmake/CorvalaDirs.cpp)
target_include_directories(corvala_dirs PRIVATE ${CMAKE_SOURCE_DIR}/cmake)
target_compile_options(corvala_dirs PRIVATE ${CORVALA_OPTIONS})
target_link_options(corvala_dirs INTERFACE ${CORVALA_LINK_OPTIONS})

# The engine's code runs in every frame of every journey, gallery screen and monkey step, and unoptimised, with
# the library's checked containers, each of their calls is a real call: an unoptimised build (dev, asan, tsan)
# compiles the engine's library with -O1 (a target with CORVALA_OPTIMIZED set). In the development build a journey
# that waits ten minutes on the lobby went from 27 s to 3.3 s, a gallery share from 22 s to 7.8 s, a monkey of 300
# steps from 27 s to 12 s; one of its 91 files takes about half as long again to compile, and the rest and all
# tests are as before. -DCORVALA_OPTIMIZE_ENGINE=OFF compiles it unoptimised too.
option(CORVALA_OPTIMIZE_ENGINE "Compile the engine with -O1 in an unoptimised build" ON)
set(CORVALA_OPTIMIZED_OPTIONS)
if(CORVALA_OPTIMIZE_ENGINE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(CORVALA_OPTIMIZED_OPTIONS -O1)
endif()

add_library(corvala_flags INTERFACE)
target_compile_options(corvala_flags INTERFACE ${CORVALA_OPTIONS}
  "$<$<BOOL:$<TARGET_PROPERTY:CORVALA_OPTIMIZED>>:${CORVALA_OPTIMIZED_OPTIONS}>"
  "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/CorvalaDirs.h")
target_compile_definitions(corvala_flags INTERFACE
  _GLIBCXX_ASSERTIONS
  CORVALA_VERSION="${PROJECT_VERSION}")
target_link_options(corvala_flags INTERFACE ${CORVALA_LINK_OPTIONS})
target_link_libraries(corvala_flags INTERFACE corvala_dirs)

# A test or tool's folder inside the checkout, as CORVALA_TEST_DIR; the path given is relative to the checkout.
function(corvala_test_dir target relative)
  target_compile_definitions(${target} PRIVATE "CORVALA_TEST_DIR=corvala_source_path(\"${relative}\")")
endfunction()
