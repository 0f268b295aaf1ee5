# Compiler flags shared by every target of the project.
add_library(corvala_flags INTERFACE)
target_compile_options(corvala_flags INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers -Wno-deprecated-declarations
  -fwrapv -ffp-contract=off)
target_compile_definitions(corvala_flags INTERFACE
  _GLIBCXX_ASSERTIONS
  CORVALA_VERSION="${PROJECT_VERSION}"
  CORVALA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_compile_options(corvala_flags INTERFACE -Wno-unused-private-field $<$<CONFIG:Debug>:-gline-tables-only>)
endif()
if(CORVALA_WERROR)
  target_compile_options(corvala_flags INTERFACE -Werror)
endif()
if(CORVALA_SANITIZE)
  target_compile_options(corvala_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                         -fno-omit-frame-pointer)
  target_link_options(corvala_flags INTERFACE -fsanitize=address,undefined)
endif()
option(CORVALA_FUZZ "Build the fuzz targets as libFuzzer programs, with the sanitizers" OFF)
if(CORVALA_FUZZ)
  target_compile_options(corvala_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(corvala_flags INTERFACE -fsanitize=address,undefined)
endif()
option(CORVALA_TSAN "Build with the thread sanitizer" OFF)
if(CORVALA_TSAN)
  target_compile_options(corvala_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(corvala_flags INTERFACE -fsanitize=thread)
endif()
find_program(MOLD mold)
if(MOLD)
  target_link_options(corvala_flags INTERFACE -fuse-ld=mold)
endif()
