# A precompiled header of standard and third-party headers, shared by every checkout of the project.
#
# CMake's own precompiled headers embed the checkout's absolute paths, so a second checkout misses the compiler
# cache on every file. This one is built from a copy of cmake/pch/CorvalaPch.h in a per-user cache folder, named
# by a digest of the compiler, the flags and the header's text: every checkout with the same compiler and flags
# passes the same file with -include-pch and gets the same compile lines. BuildPch.cmake runs at every build; it
# checks that the compiled header still loads (a system header may have changed) and builds it when not.
option(CORVALA_PCH "Precompile the standard and third-party headers into a cache shared by checkouts" ON)
if(NOT CORVALA_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  return()
endif()

string(TOUPPER "${CMAKE_BUILD_TYPE}" corvala_config)
separate_arguments(corvala_pch_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${corvala_config}}")
list(APPEND corvala_pch_flags ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} ${CORVALA_OPTIONS}
     -D_GLIBCXX_ASSERTIONS -DFMT_SHARED)
list(REMOVE_ITEM corvala_pch_flags -Werror)

set(corvala_pch_header ${CMAKE_SOURCE_DIR}/cmake/pch/CorvalaPch.h)
file(READ ${corvala_pch_header} corvala_pch_text)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --version OUTPUT_VARIABLE corvala_compiler_version)
# The compiler is named by what it says of itself, not by its path, which a cache entry may hold in either form.
string(SHA256 corvala_pch_key "${corvala_compiler_version}\n${corvala_pch_flags}\n${corvala_pch_text}")
string(SUBSTRING ${corvala_pch_key} 0 24 corvala_pch_key)

if(DEFINED ENV{CORVALA_PCH_DIR})
  set(corvala_pch_dir $ENV{CORVALA_PCH_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(corvala_pch_dir $ENV{XDG_CACHE_HOME}/corvala-pch)
else()
  set(corvala_pch_dir $ENV{HOME}/.cache/corvala-pch)
endif()
set(CORVALA_PCH_FILE ${corvala_pch_dir}/${corvala_pch_key}.pch)

add_custom_target(corvala_pch
  COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} "-DFLAGS=${corvala_pch_flags}"
          -DHEADER=${corvala_pch_header} -DOUT=${CORVALA_PCH_FILE} -P ${CMAKE_SOURCE_DIR}/cmake/BuildPch.cmake
  COMMENT "Checking the precompiled header" VERBATIM)
target_compile_options(corvala_flags INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include-pch ${CORVALA_PCH_FILE}>")
add_dependencies(corvala_flags corvala_pch)
